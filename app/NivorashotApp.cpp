#include "app/NivorashotApp.hpp"

NivorashotApp* theApp = nullptr;
