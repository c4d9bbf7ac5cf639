#include "archive/BaseArchive.h"
#include "export/ExportCsv.h"
#include "pdf/Plumet.h"
