#pragma once

#include <QByteArrayView>

// A copy of some bytes that ends where the process may read no further: the page after it can be
// neither read nor written, so a reader that looks one byte past the text's end stops the test
// there, in any build, where a read within an allocation's slack would go unseen. Linux.
class TexteEnBordure
{
public:
    explicit TexteEnBordure(QByteArrayView octets);
    ~TexteEnBordure();
    TexteEnBordure(const TexteEnBordure &) = delete;
    TexteEnBordure &operator=(const TexteEnBordure &) = delete;

    QByteArrayView vue() const { return m_vue; }

private:
    char *m_pages = nullptr;
    qsizetype m_taille = 0; // of the pages mapped, the closed one included
    QByteArrayView m_vue;
};
