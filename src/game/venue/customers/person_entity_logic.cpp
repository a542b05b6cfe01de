/*
 * Gives the Customer body its entity's id on showing, and clears the body on hiding.
 */
#include "game/venue/customers/person_entity_logic.h"

#include "game/venue/customers/customer.h"

namespace fh {

void PersonEntityLogic::OnShow(const UserData&) { GetCustomer().SetEntityID(GetEntity().Id()); }

void PersonEntityLogic::OnHide() { GetCustomer().Clear(); }

Customer& PersonEntityLogic::GetCustomer() const { return GetObject().Require<Customer>(); }

}  // namespace fh
