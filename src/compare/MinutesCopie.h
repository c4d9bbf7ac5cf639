#pragma once

struct LectureBloc;

// Opening a copy shows the old minute unit "/mn" as "/min" in every welding field of a
// "Version 6" to "Version 9" block (a sheet's reading corrects the travel-speed unit alone); the
// text read (valeurFichier) takes the same fix. Other layouts are shown as read.
void corrigerMinutesCopie(LectureBloc &lecture);
