#include "finance/bank/forms/BankForms.h"

#include "ui/forms/RegisterForms.h"

namespace kv::finance::bank {

void installBankForms()
{
}

}  // namespace kv::finance::bank
