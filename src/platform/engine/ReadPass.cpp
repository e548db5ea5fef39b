/*
 * Holds one ReadSnapshot on the database's connection for the object's lifetime.
 */
#include "engine/ReadPass.h"

#include "engine/OXDatabase.h"
#include "engine/sql/Transaction.h"

ReadPass::ReadPass(OXDatabase& database)
    : m_snapshot(std::make_unique<ReadSnapshot>(database.Sql()))
{
}

// Defined here, where ReadSnapshot is complete, because unique_ptr must delete it.
ReadPass::~ReadPass() = default;
