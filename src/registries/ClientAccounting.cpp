/*
 * Gives the client registry its view of PartyAccounting. Each method forwards to the shared code,
 * with the party fixed to client where one is needed, so the accounting rules themselves are
 * changed there.
 */
#include "registries/ClientAccounting.h"

#include "common/Formatting.h"
#include "registries/PartyAccounting.h"

namespace kv::registries {

namespace {

constexpr auto kCliente = PartyAccounting::Parte::Cliente;

}  // namespace

ClientAccounting::Configuracao ClientAccounting::configuracao(const QString& empresa)
{
    const PartyAccounting::Configuracao c = PartyAccounting::configuracao(kCliente, empresa);
    // The values are matched by position, so this order must follow the fields of Configuracao.
    return {c.existe, c.grupo, c.integrarFiscal};
}

QString ClientAccounting::contabilidade(const QString& empresa)
{
    return PartyAccounting::contabilidade(empresa);
}

QString ClientAccounting::ProximaContaContabil(const QString& grupo, const QString& atual)
{
    return PartyAccounting::ProximaContaContabil(grupo, atual);
}

QString ClientAccounting::CalcularDigitoConta(const QString& conta)
{
    return PartyAccounting::CalcularDigitoConta(conta);
}

void ClientAccounting::IncluirContaPlano(const QString& grupo, const QString& conta, const QString& nome)
{
    PartyAccounting::IncluirContaPlano(PartyAccounting::posicaoNoPlano(grupo, false), conta, nome);
}

bool ClientAccounting::GravarEscritaFiscal(int cfcodigo, const QString& conta, const QString& grupo)
{
    // The client's fiscal row takes the configured group and the stored account.
    const QString c = conta.trimmed().isEmpty() ? QString() : StrZero(conta.trimmed().toLongLong(), 5);
    return PartyAccounting::GravarEscritaFiscal(kCliente, cfcodigo, conta, grupo, grupo, c);
}

}  // namespace kv::registries
