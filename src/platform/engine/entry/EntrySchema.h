// The tables that hold entries and everything derived from them.
#pragma once

extern const char* const EntrySchema;
