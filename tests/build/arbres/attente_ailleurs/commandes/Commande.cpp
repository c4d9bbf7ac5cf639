// A command that lets processEvents run in a comment only: no fault here.
void Commande::executer()
{
    montrerBanniere();
    QCoreApplication::processEvents();
}
