/*
 * Ties a client or supplier to its account in the Paradox chart and to its row in the
 * tax-bookkeeping module. The configuration methods query the database by company; the account
 * methods share one open chart, held in LocalAccountingTables and counted by uses, so each step
 * here gives back the use it took. For a new account, posicaoNoPlano works out the group and grade
 * that IncluirContaPlano writes, and the check digit is computed during that write.
 * GravarEscritaFiscal comes after the party is saved and reports failure by its result instead of
 * an exception.
 */
#include "registries/PartyAccounting.h"

#include "common/AccountNumbers.h"
#include "common/CopiaFiscal.h"
#include "common/Formatting.h"
#include "common/LocalAccountingTables.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "platform/ParadoxTable.h"
#include "registries/ChartAccount.h"

#include <QSqlQuery>

#include <exception>
#include <stdexcept>

namespace kv::registries {

namespace {

// The binder ignores the parameter's name and answers with the company for each one, so this
// serves only statements whose parameters all mean the company.
QSqlQuery porEmpresa(const QString& sql, const QString& empresa)
{
    return db::executeStatement(db::connection(), sql,
                                [empresa](const QString&) -> std::optional<QVariant> { return empresa; });
}

// Takes one use of the chart for the scope of a step.
class UsoDoPlano {
public:
    UsoDoPlano() : ok_(LocalAccountingTables::instance().AbrirArquivoPlanoContas(1)) {}
    ~UsoDoPlano()
    {
        // Only a use that was really taken is given back; otherwise a failed opening would take
        // away a use held elsewhere.
        if (ok_)
            LocalAccountingTables::instance().AbrirArquivoPlanoContas(2);
    }
    bool ok() const { return ok_; }

private:
    bool ok_;
};

}  // namespace

PartyAccounting::Configuracao PartyAccounting::configuracao(Parte parte, const QString& empresa)
{
    // The column comes from this table, never from outside.
    const QString coluna = parte == Parte::Cliente ? QStringLiteral("co_grupocontabilcliente")
                                                   : QStringLiteral("co_grupocontabilfornecedor");
    // A column name cannot be a bound parameter, so it is put into the text; the company stays
    // bound.
    QSqlQuery q = porEmpresa(QStringLiteral("Select %1, co_integrar_fiscal from codigos "
                                            "where co_registro = (Select co_registro From empresas "
                                            "where cecodemp = :E)")
                                 .arg(coluna),
                             empresa);
    Configuracao c;
    // Without a row the defaults stand: existe false, blank group, no fiscal integration.
    if (!db::nextRow(q))
        return c;
    c.existe = true;
    c.grupo = q.value(0).toString().trimmed();
    c.integrarFiscal = q.value(1).toString().trimmed() == QLatin1String("S");
    return c;
}

QString PartyAccounting::contabilidade(const QString& empresa)
{
    // An unknown company and a blank EM_CONTABIL both give an empty text, so the caller cannot
    // tell them apart.
    QSqlQuery q = porEmpresa(QStringLiteral("select EM_CONTABIL from EMPRESAS where CECODEMP = :E"), empresa);
    return db::nextRow(q) ? q.value(0).toString().trimmed() : QString();
}

QString PartyAccounting::ProximaContaContabil(const QString& grupo, const QString& atual)
{
    // The chart keeps the use the helper takes: it is given back here.
    LocalAccountingTables& tabelas = LocalAccountingTables::instance();
    // The helper may return without having taken a use, so the count before and after decides
    // whether there is one to give back.
    const int antes = tabelas.UsoPlanoContas();
    const QString conta = kv::ProximaContaContabil(QString(), grupo.trimmed(), atual.trimmed());
    if (tabelas.UsoPlanoContas() > antes)
        tabelas.AbrirArquivoPlanoContas(2);
    return conta;
}

QString PartyAccounting::CalcularDigitoConta(const QString& conta)
{
    // A shorter code is the account with zeros in front; a code with another
    // character than a digit is refused by the digit itself, naming it.
    const QString c = conta.trimmed();
    bool numero = false;
    const qint64 n = c.toLongLong(&numero);
    // For example "123" becomes "00123" before the digit is taken, while "12A" and "-5" go on
    // unchanged.
    return kv::CalcularDigitoConta(numero && n >= 0 ? StrZero(n, 5) : c);
}

PartyAccounting::Posicao PartyAccounting::posicaoNoPlano(const QString& grupo, bool subGrupoNoGrupo)
{
    const QString g = grupo.trimmed();
    // For example "1120103" gives group "11201", sub-group "03" and grade 6; "11201" stays whole
    // at grade 5.
    if (subGrupoNoGrupo && g.size() == 7)
        return {g.left(5), g.mid(5, 2), 6};
    return {subGrupoNoGrupo ? g : grupo, QString(), 5};
}

void PartyAccounting::IncluirContaPlano(const Posicao& posicao, const QString& conta, const QString& nome)
{
    // Declared before the edit, so the chart is given back on every way out, the exceptions
    // included.
    UsoDoPlano uso;
    if (!uso.ok())
        throw std::runtime_error("Problemas na abertura do arquivo de Plano de Contas.");
    paradox::ParadoxTable& edicao = *LocalAccountingTables::instance().planoContasEdicao();
    try {
        edicao.append();
        edicao.setValue(QStringLiteral("Pl_Gp1"), posicao.grupo);
        // Pl_Gp2, like Pl_Dig below, is filled only where the chart's table has the field.
        if (edicao.hasField(QStringLiteral("Pl_Gp2")))
            edicao.setValue(QStringLiteral("Pl_Gp2"), posicao.subGrupo);
        edicao.setValue(QStringLiteral("Pl_Gra"), posicao.grau);
        edicao.setValue(QStringLiteral("Pl_Cta"), conta);
        if (edicao.hasField(QStringLiteral("Pl_Dig")))
            edicao.setValue(QStringLiteral("Pl_Dig"), CalcularDigitoConta(conta));
        edicao.setValue(QStringLiteral("Pl_Des"), nome.left(40));
        edicao.post();
    } catch (...) {
        // The editing table is shared, so a half-filled row must not stay pending for its next
        // user; cancel is called only while an edit is still open.
        if (edicao.state() != paradox::ParadoxTable::State::Browse)
            edicao.cancel();
        throw;
    }
    // Lets the reading table take in the account just posted through the editing one.
    LocalAccountingTables::instance().planoContas()->refresh();
}

bool PartyAccounting::GravarEscritaFiscal(Parte parte, int cfcodigo, const QString& conta,
                                          const QString& grupoDaParte, const QString& grupoFiscal,
                                          const QString& contaFiscal)
{
    try {
        QString c = conta.trimmed();
        if (!c.isEmpty()) {
            c = StrZero(c.toLongLong(), 5);
            const auto achada = ChartAccount::localizar(c);
            // Only an account found in the chart under another group stops the copy; a blank
            // account, or one not in the chart, goes on.
            if (achada && achada->grupo.trimmed() != grupoDaParte.trimmed())
                return false;
        }
        const auto fiscal = parte == Parte::Cliente
                                ? ClienteParaFiscal(cfcodigo, grupoFiscal, contaFiscal)
                                : FornecedorParaFiscal(cfcodigo, grupoFiscal, contaFiscal);
        if (!fiscal || fiscal->Documento.trimmed().isEmpty())
            return true;  // nothing to copy
        TGravaFiscal g = *fiscal;
        g.Gravar();
        return true;
    } catch (const std::exception&) {
        // The exception's text is dropped here, so the caller learns only that the copy was not
        // made.
        return false;
    }
}

}  // namespace kv::registries
