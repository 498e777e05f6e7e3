#pragma once
// The tip dialog's kinds live with the prompts; this name stays for the store's code until it
// includes them from there.

#include "module/prompts/CommDialogTypeModel.h"
