# Qt's headers, read once for each way the program's libraries are compiled: reading them is about
# half of the compile of a file of the program, and the same in each. The core precompiles the
# headers its files include most, the windows library those and the widgets' most included; the
# libraries and tools compiled with the same options reuse one of them (REUSE_FROM). gcc takes a
# precompiled header only where the optimisation and every macro it was made with are the same, and
# CMake asks it to say so (-Winvalid-pch): with the warnings as errors, a build whose files would
# quietly read the headers again stops instead.
set(TREVOLUX_ENTETES_COEUR
    <QByteArray> <QByteArrayView> <QDir> <QFile> <QFileInfo> <QHash> <QImage> <QList> <QString>
    <QStringList> <algorithm> <array> <functional> <optional>)
set(TREVOLUX_ENTETES_FENETRES ${TREVOLUX_ENTETES_COEUR}
    <QAction> <QApplication> <QCheckBox> <QDialog> <QGroupBox> <QKeyEvent> <QLabel> <QLineEdit>
    <QPainter> <QPushButton>)
