// The one wait: the only file allowed to run the event loop.
void attendre(int millisecondes)
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
