#pragma once

#include <QString>

class CacheListes;
class ChampsFiche;

// After a sheet is read, its values join the lists that lack them, so they are offered like the
// others: the value is appended to an existing list file and added to the field's list (and to
// the fields that share the file, and for the gas to the archive browser's gas choice). Nothing is
// created, reloaded or changed in the fields' texts. A header value joins in upper case and is
// compared as it is; a welding value joins as read and is compared without regard to case. The
// type lists follow the brand text of their brand field, looked up in that field's own list.
// Returns why a list could not be read or written; the value is offered all the same.
QString VerifListeCombo(int index, ChampsFiche &champs, CacheListes &cache);
QString VerifListeComboMAG(int index, ChampsFiche &champs, CacheListes &cache);
