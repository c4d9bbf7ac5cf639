#pragma once

#include <QString>

#include <functional>

// Shows a document (a PDF, the help) with the desktop's own viewer.
bool ouvrirDocument(const QString &chemin);

// Tests record the documents the program shows instead of starting a viewer; an empty function
// goes back to the desktop's viewer.
void definirOuvreurDocuments(std::function<bool(const QString &)> ouvreur);
