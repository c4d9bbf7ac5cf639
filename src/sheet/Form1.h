#pragma once

#include <QMainWindow>

// The main window: it holds the one sheet of the program in its fields.
class Form1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);
};
