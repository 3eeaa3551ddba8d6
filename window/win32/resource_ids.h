#pragma once

// Shared by the resource script and the code, so it stays a preprocessor name.
#define TAMVELO_ICON_ID 1
