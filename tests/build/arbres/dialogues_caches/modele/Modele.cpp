// The name comes from a macro, which the compiler expands before it looks for the file.
#define DIALOGUES "platform/Dialogues.h"
#include DIALOGUES
