#pragma once

#include "platform/AllocateurGrandesPages.h"

#include <QByteArrayView>
#include <QHash>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>

// The table of the merge of two databases (ConcatenationArchive), which the merge's benchmark
// takes as it is for its floor.

// A line's text with its hash: records share long beginnings, so the table compares hashes before
// it compares texts. The process's seed lets Qt take its fastest hash of bytes.
struct CleLigne
{
    QByteArrayView texte;
    size_t empreinte;

    explicit CleLigne(QByteArrayView t)
        : texte(t)
        , empreinte(qHash(t, QHashSeed::globalSeed()))
    {}
};

// Each line of the larger text with the number of times it is held and not yet matched by a line
// of the smaller, in slots asked for at once, before any line goes in, twice as many as the
// lines: Qt's hash table asks for memory as it fills, inside calls that may not throw, so that
// the system refusing it there would end the program.
class NonApparies
{
public:
    // `grande`: the larger's keys, which outlive the table.
    explicit NonApparies(std::span<const CleLigne> grande)
        : m_cases(capacite(grande.size()))
        , m_masque(m_cases.size() - 1)
    {
        for (std::size_t i = 0; i < grande.size(); ++i) {
            annoncer(grande, i);
            ++place(grande[i], true)->nombre;
        }
    }

    // Asks for the slot where the search of the key some places after the i-th begins: the table
    // is larger than the processor's caches, and each look-up would otherwise wait for memory in
    // turn, the longer on a virtual machine.
    void annoncer(std::span<const CleLigne> cles, std::size_t i) const
    {
        constexpr std::size_t Avance = 16; // enough for a slot to come in while the keys before it are placed
        if (i + Avance < cles.size())
            __builtin_prefetch(&m_cases[cles[i + Avance].empreinte & m_masque]);
    }

    // Whether a copy of the line is held and not matched yet, which it then matches.
    bool apparier(const CleLigne &cle)
    {
        Case *c = place(cle, false);
        if (!c || c->nombre == 0)
            return false;
        --c->nombre;
        return true;
    }

private:
    // Sixteen bytes, so that the table is as few fresh pages as can be: the hash's high half, the
    // low one choosing the slot; a count of lines, fewer than the bytes of a text.
    struct Case
    {
        const CleLigne *cle = nullptr; // in the larger's keys
        std::uint32_t empreinte = 0;
        std::uint32_t nombre = 0;
    };

    static std::uint32_t hautEmpreinte(const CleLigne &cle)
    {
        return std::uint32_t(std::uint64_t(cle.empreinte) >> 32);
    }

    static std::size_t capacite(std::size_t lignes) { return std::bit_ceil(std::max<std::size_t>(16, 2 * lignes)); }

    // The slot of the key, found from its hash and the slots after it; a free slot is taken for
    // it when asked, nothing otherwise.
    Case *place(const CleLigne &cle, bool prendre)
    {
        for (std::size_t i = cle.empreinte & m_masque;; i = (i + 1) & m_masque) {
            Case &c = m_cases[i];
            if (!c.cle) {
                if (!prendre)
                    return nullptr;
                c = {&cle, hautEmpreinte(cle), 0};
                return &c;
            }
            if (c.empreinte == hautEmpreinte(cle) && c.cle->texte == cle.texte)
                return &c;
        }
    }

    TableauGrandesPages<Case> m_cases;
    std::size_t m_masque;
};
