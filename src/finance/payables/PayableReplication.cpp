#include "finance/payables/PayableReplication.h"

#include "common/IniRoutines.h"
#include "db/Statement.h"
#include "finance/receivables/TitleStatements.h"
#include "platform/Secrets.h"

#include <QRegularExpression>
#include <QSettings>
#include <QSqlQuery>

namespace kv::finance::payables {

namespace {

QString digitos(const QString& texto)
{
    QString d;
    for (const QChar c : texto)
        if (c.isDigit())
            d += c;
    return d;
}

}  // namespace

QStringList PayableReplication::cnpjsReplicacao()
{
    const QVariant lido =
        QSettings(Secrets::settingsFile(), QSettings::IniFormat).value("payables/ReplicacaoCnpjs");
    // An unquoted list with commas comes back from the settings as a list.
    const QString texto = lido.typeId() == QMetaType::QStringList ? lido.toStringList().join(QLatin1Char(','))
                                                                  : lido.toString();
    return texto.split(QRegularExpression(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts);
}

bool PayableReplication::oferecida(const QString& cnpj)
{
    const QString procurado = digitos(cnpj);
    if (procurado.isEmpty())
        return false;
    for (const QString& c : cnpjsReplicacao()) {
        const QString lista = digitos(c);
        // The 15-character form carries a leading zero.
        if (lista == procurado || lista.toLongLong() == procurado.toLongLong())
            return true;
    }
    return false;
}

receivables::ReceivableTitleRequest PayableReplication::pedido(int titulo, const QString& empresaAtual)
{
    receivables::ReceivableTitleRequest r;
    receivables::ReceivableTitleRequest::Replicacao c;
    QSqlQuery q = receivables::executarTitulos(
        QStringLiteral(
            "select V.FO_REDUZIDO, V.FO_RAZAO, F.TI_DTAEMISSAO, F.TI_DTAVENCIMENTO, F.TI_DUPLICATA, "
            "V.DE_CODIGO, F.TI_OBSERVACAO1, F.TI_OBSERVACAO2, F.TI_OBSERVACAO3, F.TI_OBSERVACAO4, "
            "F.TI_VLRTITULO from FORTITULOS F join VW_TITULOSFORNECEDORES V on V.TI_REGISTRO = "
            "F.TI_REGISTRO where F.TI_REGISTRO = :R"),
        {{QStringLiteral("R"), titulo}});
    if (db::nextRow(q)) {
        c.fornecedorReduzido = q.value(0).toString().trimmed();
        c.fornecedorRazao = q.value(1).toString().trimmed();
        c.emissao = q.value(2).toDate();
        c.vencimento = q.value(3).toDate();
        c.documento = q.value(4).toString().trimmed();
        c.centroCusto = q.value(5).isNull() ? QString() : q.value(5).toString().trimmed();
        for (int i = 6; i <= 9; ++i)
            c.observacoes << q.value(i).toString();
        const QString valor = q.value(10).toString().trimmed();
        c.valor = valor.isEmpty() ? Decimal() : Decimal::fromString(valor).rounded(2);
    }
    const QString ini = QStringLiteral("KVMARLO.INI");
    const QString secao = QStringLiteral("BaixaFornecedor");
    r.empresa = LerIni(secao, QStringLiteral("EMPRESA"), empresaAtual, ini);
    c.receita = LerIni(secao, QStringLiteral("RECEITA"), QString(), ini);
    c.tipo = LerIni(secao, QStringLiteral("TIPO"), QString(), ini);
    r.replicacao = c;
    return r;
}

}  // namespace kv::finance::payables
