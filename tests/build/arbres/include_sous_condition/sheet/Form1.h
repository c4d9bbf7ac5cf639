/*
 * Declares only the name Form1, so includers can use pointers or references to it.
 */
#pragma once

class Form1;
