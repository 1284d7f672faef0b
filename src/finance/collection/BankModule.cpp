/*
 * Keeps the bank modules in one process-wide table, keyed by bank code and guarded by a mutex, and
 * hands them out to the collection code. The lookups bring a code to the same three-digit form
 * before they touch the table. The table starts with the built-in modules; others can be added,
 * replaced or removed while running, and restaurar returns to the initial set. The base module's
 * remittance and return functions throw, so a bank without file support fails with a clear
 * message.
 */
#include "finance/collection/BankModule.h"

#include "common/Formatting.h"
#include "finance/collection/CollectionBanks.h"
#include "finance/collection/OwnLayoutBanks.h"

#include <QHash>
#include <QMutex>

namespace kv::finance_collection {

namespace {

// "33", " 033 " and "033" all give "033"; a code that is not a number is only trimmed. Going
// through this function is what lets callers pass codes in any of these spellings.
QString chave(const QString& codigo)
{
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    return ok ? StrZero(n, 3) : codigo.trimmed();
}

struct Registro {
    QMutex mutex;
    QHash<QString, std::shared_ptr<const BankModule>> modulos;
    // Takes no lock: the constructor runs it while the static table is being created, and
    // restaurar calls it with the mutex already held, which a second lock here would block.
    void embutidos()
    {
        modulos.clear();
        for (auto m : {std::shared_ptr<const BankModule>(std::make_shared<BancoSantander>(33)),
                       std::shared_ptr<const BankModule>(std::make_shared<BancoSantander>(353)),
                       std::shared_ptr<const BankModule>(std::make_shared<BancoReal>()),
                       std::shared_ptr<const BankModule>(std::make_shared<BancoDoBrasil>()),
                       std::shared_ptr<const BankModule>(std::make_shared<BancoCaixa>()),
                       std::shared_ptr<const BankModule>(std::make_shared<BancoBradesco>()),
                       std::shared_ptr<const BankModule>(std::make_shared<BancoItau>()),
                       std::shared_ptr<const BankModule>(std::make_shared<BancoBanestes>()),
                       std::shared_ptr<const BankModule>(std::make_shared<BancoMercantil>()),
                       std::shared_ptr<const BankModule>(std::make_shared<BancoSafra>())})
            modulos.insert(m->codigo(), m);
    }
    Registro() { embutidos(); }
};

// Banks whose codes the pack still knows, though they were taken over by
// other banks and issue no boletos of their own any more.
QString bancoExtinto(const QString& codigo)
{
    static const QHash<QString, QString> extintos{
        {QStringLiteral("038"), QStringLiteral("Banestado")},
        {QStringLiteral("151"), QStringLiteral("Nossa Caixa")},
        {QStringLiteral("244"), QStringLiteral("Banco Cidade")},
        {QStringLiteral("275"), QStringLiteral("Banco Real")},
        {QStringLiteral("291"), QStringLiteral("BCN")},
        {QStringLiteral("347"), QStringLiteral("Sudameris")},
        {QStringLiteral("399"), QStringLiteral("HSBC")},
        {QStringLiteral("409"), QStringLiteral("Unibanco")},
        {QStringLiteral("479"), QStringLiteral("BankBoston")}};
    // An unknown code gives an empty name, which exigir reads as "never heard of".
    return extintos.value(codigo);
}

Registro& registro()
{
    // Created on first use, which the language makes once even with several threads.
    static Registro r;
    return r;
}

}  // namespace

BancoSemModulo::BancoSemModulo(const QString& banco)
    : std::runtime_error(
          QStringLiteral("O componente de cobrança não tem o banco %1 (boleto e dígito do nosso número).")
              .arg(banco)
              .toStdString())
{
}

// Derives from BancoSemModulo, so a handler for that type also receives this case; one that needs
// to tell them apart must catch this type first.
BancoNaoEmiteBoletos::BancoNaoEmiteBoletos(const QString& banco, const QString& nome)
    : BancoSemModulo(QStringLiteral("O banco %1 (%2) não emite mais boletos: escolha a conta de outro banco "
                                    "para estes títulos.")
                         .arg(banco, nome)
                         .toStdString())
{
}

// Null when no module has the code. The lock covers just the lookup, and the pointer does not own
// the module: it must not be kept past a call that replaces or removes that module.
const BankModule* BankModules::modulo(const QString& codigo)
{
    Registro& r = registro();
    QMutexLocker lock(&r.mutex);
    return r.modulos.value(chave(codigo)).get();
}

const BankModule& BankModules::exigir(const QString& codigo)
{
    const BankModule* m = modulo(codigo);
    if (!m) {
        const QString banco = chave(codigo);
        // The list of former banks is consulted only after the lookup failed, so a module
        // registered under one of those codes is used normally.
        const QString extinto = bancoExtinto(banco);
        if (!extinto.isEmpty())
            throw BancoNaoEmiteBoletos(banco, extinto);
        throw BancoSemModulo(banco);
    }
    return *m;
}

// The bank itself comes first even when it has no module, and ContaDoRetorno counts on that
// position.
QStringList BankModules::familiaDoArquivo(const QString& codigo)
{
    const QString banco = chave(codigo);
    QStringList outros;
    {
        Registro& r = registro();
        QMutexLocker lock(&r.mutex);
        // bancoDoArquivo is called with the mutex held, so an implementation must not call back
        // into BankModules.
        for (auto m = r.modulos.cbegin(); m != r.modulos.cend(); ++m)
            if (m.key() != banco && chave(m.value()->bancoDoArquivo()) == banco)
                outros << m.key();
    }
    // The hash has no fixed order; sorting makes the result the same on every call.
    outros.sort();
    return QStringList{banco} + outros;
}

// The module must not be null, as its code is read for the key. One already stored under that code
// is replaced.
void BankModules::registrar(std::shared_ptr<const BankModule> modulo)
{
    Registro& r = registro();
    QMutexLocker lock(&r.mutex);
    r.modulos.insert(chave(modulo->codigo()), std::move(modulo));
}

void BankModules::remover(const QString& codigo)
{
    Registro& r = registro();
    QMutexLocker lock(&r.mutex);
    r.modulos.remove(chave(codigo));
}

// Drops modules added since the start and brings back built-in ones that were removed or replaced.
void BankModules::restaurar()
{
    Registro& r = registro();
    QMutexLocker lock(&r.mutex);
    r.embutidos();
}

}  // namespace kv::finance_collection

namespace kv::finance_collection {

// Default for banks that do not override it; throwing keeps a missing format from passing as an
// empty file.
QStringList BankModule::GerarRemessa(const TgbCobranca&) const
{
    throw std::runtime_error(
        QStringLiteral("O componente de cobrança não gera arquivo de remessa do banco %1.").arg(codigo()).toStdString());
}

// Throws before touching the result, so the caller's RetornoLido stays as it was.
void BankModule::LerRetorno(const QStringList&, TLayoutArquivo, RetornoLido&) const
{
    throw std::runtime_error(
        QStringLiteral("O componente de cobrança não lê arquivo de retorno do banco %1.").arg(codigo()).toStdString());
}

}  // namespace kv::finance_collection
