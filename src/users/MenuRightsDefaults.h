#pragma once

#include "users/Rights.h"

#include <QString>

namespace kv::users {

// An item whose description, upper-cased, is exactly one of the two
// settlement routines ("BAIXA DE TITULOS A PAGAR" / "A RECEBER").
bool isSettlementItem(const QString& meDescricao);

// The flags a new group's rights row gets for one menu item. An empty text
// means the flag is not written (left null); VisualizaLog is always empty: a
// new group is not given the change log.
//
// The defaults by the item's availability (ME_DISPONIVEL exactly "S"), kind
// (ME_TIPO: 1 a data form, 2 a routine) and description: enabled and visible
// by availability; a data form also gets insert, edit, delete and search; a
// settlement routine gets only delete; any other item no action flag.
StoredRights defaultMenuRights(const QString& meDisponivel, int meTipo, const QString& meDescricao);

}  // namespace kv::users
