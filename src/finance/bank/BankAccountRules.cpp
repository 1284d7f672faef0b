#include "finance/bank/BankAccountRules.h"

#include "common/Formatting.h"
#include "db/Statement.h"
#include "db/DataSet.h"
#include "db/Transaction.h"
#include "finance/bank/RegistryUses.h"
#include "registries/BoundStatement.h"
#include "registries/RegistryQueries.h"

#include <algorithm>

namespace kv::finance::bank {

namespace {

std::optional<QString> texto(const QString& sql, const QVariant& chave)
{
    QSqlQuery q = registries::executarComValores(sql, {{QStringLiteral("Chave"), chave}});
    if (!db::nextRow(q))
        return std::nullopt;
    return q.value(0).toString().trimmed();
}

}  // namespace

db::DataSet* BankAccountRules::criarQuContas(QObject* parent)
{
    QStringList colunas;
    for (const char* c : {"CT_CODIGO", "CECODEMP", "BC_CODIGO", "CT_AGENCIA", "CT_AGENCIADIG", "CT_APELIDO_AGENCIA",
                          "CT_CONTA", "CT_DIG", "CT_CONTACOMPLETA", "CT_TIPO", "CT_RELACAO", "CT_CTCTB",
                          "CT_CARTEIRA", "CT_NOSSONUMERO", "CT_CODEMPRESABANCO", "LT_CODIGO", "CT_LAYOUT_COBREBEMX",
                          "CT_NUMCHEQUE", "CT_MOVBANCARIA", "CT_DEBPENDENTES", "CT_CREPENDENTES",
                          "CT_LIBERACONTABILIDADE", "CT_COBRANCAEXTERNA"})
        colunas << QString::fromLatin1(c);
    auto* q = registries::criarConsultaCadastro(parent, QStringLiteral("select * from contas\nwhere ct_registro = :Data1"),
                                                QStringLiteral("CONTAS"), colunas, QStringLiteral("CT_REGISTRO"));
    q->setObjectName(QStringLiteral("QuContas"));
    return q;
}

int BankAccountRules::proximoCodigo()
{
    QSqlQuery q = registries::executarComValores(QStringLiteral("select max(ct_codigo) as UltCod from contas"));
    return db::nextRow(q) && !q.value(0).isNull() ? q.value(0).toInt() + 1 : 1;
}

bool BankAccountRules::codigoCadastrado(int codigo, int excetoRegistro)
{
    QSqlQuery q = registries::executarComValores(
        QStringLiteral("select count(*) from contas where ct_codigo = :Codigo and ct_registro <> :Registro"),
        {{QStringLiteral("Codigo"), codigo}, {QStringLiteral("Registro"), excetoRegistro}});
    return db::nextRow(q) && q.value(0).toInt() > 0;
}

void BankAccountRules::preencherNovo(db::DataSet& contas, int codigo)
{
    contas.setValue(QStringLiteral("CT_CODIGO"), codigo);
    contas.setValue(QStringLiteral("CT_TIPO"), QStringLiteral("C"));
    contas.setValue(QStringLiteral("CT_LAYOUT_COBREBEMX"), QStringLiteral("Padrao"));
    contas.setValue(QStringLiteral("CT_MOVBANCARIA"), QStringLiteral("S"));
    contas.setValue(QStringLiteral("CT_DEBPENDENTES"), QStringLiteral("N"));
    contas.setValue(QStringLiteral("CT_CREPENDENTES"), QStringLiteral("N"));
    contas.setValue(QStringLiteral("CT_LIBERACONTABILIDADE"), QStringLiteral("S"));
    contas.setValue(QStringLiteral("CT_COBRANCAEXTERNA"), QStringLiteral("N"));
}

QString BankAccountRules::agencia(const QString& digitada)
{
    bool ok = false;
    const qint64 n = digitada.trimmed().toLongLong(&ok);
    return ok && n >= 0 ? StrZero(n, 6) : QStringLiteral("000000");
}

QStringList BankAccountRules::layoutsBoleto()
{
    QStringList l{QStringLiteral("InvertidoEnderecadoVerso"), QStringLiteral("PadraoEnderecadoVerso"),
                  QStringLiteral("Padrao"),
                  QStringLiteral("Invertido"),
                  QStringLiteral("CarnetReciboTopo"),
                  QStringLiteral("CarnetReciboLateralDireita"),
                  QStringLiteral("CarnetReciboLateralEsquerda")};
    std::sort(l.begin(), l.end());
    return l;
}

std::optional<QString> BankAccountRules::layout(int codigo)
{
    return texto(QStringLiteral("select lt_descricao from layout_texto where lt_codigo = :Chave"), codigo);
}

std::optional<QString> BankAccountRules::banco(int codigo)
{
    return texto(QStringLiteral("select bc_descricao from bancos where bc_codigo = :Chave"), codigo);
}

std::optional<QString> BankAccountRules::empresa(const QString& codigo)
{
    // Company codes have four characters; a longer text names none.
    if (codigo.size() > 4)
        return std::nullopt;
    return texto(QStringLiteral("select em_razao from empresas where cecodemp = :Chave"), codigo);
}

int BankAccountRules::usos(int registro)
{
    return RegistryUses::contar(QStringLiteral("CONTAS"), registro);
}

void BankAccountRules::excluir(int registro)
{
    db::Transaction t;
    registries::executarComValores(QStringLiteral("delete from contas where ct_registro = :Registro"),
                                   {{QStringLiteral("Registro"), registro}});
    t.commit();
}

}  // namespace kv::finance::bank
