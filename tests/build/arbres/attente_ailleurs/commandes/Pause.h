/* Runs a local Qt event loop, blocking the caller while it processes events. */
inline void pause()
{
    QEventLoop boucle;
    boucle.exec();
}
