#pragma once

// Every kind of solid-modeller entity.

#include "schema/CATSchema_Curves.hxx"
#include "schema/CATSchema_Laws.hxx"
#include "schema/CATSchema_Points.hxx"
#include "schema/CATSchema_Surfaces.hxx"
#include "schema/CATSchema_Topology.hxx"
