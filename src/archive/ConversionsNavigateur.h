#pragma once

class Frm_Base;
class HoteFrmBase;

// The browser's Convertir menu is the exports' (src/export), which read the archive's databases:
// the archive command is given them and lets them take each browser it makes.
class ConversionsNavigateur
{
public:
    virtual ~ConversionsNavigateur() = default;

    // Connects and enables the Convertir items of a browser just made; what they remember lives
    // with that browser.
    virtual void equiper(Frm_Base &navigateur, HoteFrmBase &hote) = 0;
};
