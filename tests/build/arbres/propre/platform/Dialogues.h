#pragma once

// The dialogs' interface, which only windows use.
class Dialogues;
