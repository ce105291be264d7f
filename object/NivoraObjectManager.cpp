/*
 * Defines the world list's defaulted constructor and destructor; the base destructor releases the
 * objects.
 */
#include "object/NivoraObjectManager.hpp"

NivoraObjectManager::NivoraObjectManager() = default;
NivoraObjectManager::~NivoraObjectManager() = default;
