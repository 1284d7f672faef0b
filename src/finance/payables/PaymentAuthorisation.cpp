#include "finance/payables/PaymentAuthorisation.h"

#include "common/Formatting.h"
#include "db/Statement.h"
#include "common/TConfigurarImpressora.h"
#include "common/TextPrinter.h"
#include "finance/bank/BankSql.h"
#include "finance/payables/DateText.h"
#include "platform/PrinterQueues.h"
#include "platform/TextPrintStream.h"
#include "ui/NumberMask.h"

#include <QSqlQuery>

namespace kv::finance::payables {

namespace {

QString moldura(QChar esquerda, QChar direita)
{
    return esquerda + Replicate(QStringLiteral("-"), 63) + direita;
}

}  // namespace

QList<PaymentAuthorisation::Titulo> PaymentAuthorisation::titulos(const Filtro& f)
{
    const QString coluna = f.data == Data::Vencimento ? QStringLiteral("ft.TI_DTAVENCIMENTO")
                                                      : QStringLiteral("ft.TI_DTAEMISSAO");
    QVariantMap valores{{QStringLiteral("DATAINICIAL"), f.inicial},
                        {QStringLiteral("DATAFINAL"), f.final},
                        {QStringLiteral("EMPRESA"), f.empresa}};
    QString sql =
        QStringLiteral("select ft.TI_DTAVENCIMENTO, ft.TI_DUPLICATA, ft.TI_DTAEMISSAO, ft.TI_OBSERVACAO1, "
                       "ft.TI_OBSERVACAO2, ft.TI_OBSERVACAO3, ft.TI_OBSERVACAO4, ft.TI_VLRTITULO, "
                       "tp.TP_DESCRICAO, fo.FO_RAZAO, fo.FO_REDUZIDO, ft.TI_CHEQUE "
                       "from FORTITULOS ft left join TIPOS tp on tp.TP_REGISTRO = ft.TP_REGISTRO "
                       "left join FORNECEDORES fo on fo.CFCODIGO = ft.CFCODIGO where ") +
        coluna + QStringLiteral(" between :DATAINICIAL and :DATAFINAL and ft.CECODEMP = :EMPRESA");
    if (!f.tipo.trimmed().isEmpty()) {
        sql += QStringLiteral(" and tp.TP_CODIGO = cast(:TIPO as varchar(40))");
        valores.insert(QStringLiteral("TIPO"), f.tipo.trimmed());
    }
    // A stable order in place of the engine's natural one.
    sql += QStringLiteral(" order by ft.TI_REGISTRO");
    QSqlQuery q = bank::consultar(sql, valores);
    QList<Titulo> r;
    while (db::nextRow(q)) {
        Titulo t;
        t.vencimento = q.value(0).toDate();
        t.duplicata = q.value(1).toString();
        t.emissao = q.value(2).toDate();
        for (int i = 3; i <= 6; ++i)
            t.observacoes << q.value(i).toString();
        t.valor = bank::decimalLido(q.value(7));
        t.tipo = q.value(8).toString();
        t.razao = q.value(9).toString();
        t.reduzido = q.value(10).toString();
        t.cheque = q.value(11).toString();
        r << t;
    }
    return r;
}

QStringList PaymentAuthorisation::bloco(const Titulo& t)
{
    const QString brancos = QLatin1Char('|') + Space(63) + QLatin1Char('|');
    QStringList l;
    l << moldura(QLatin1Char('/'), QLatin1Char('\\'));
    l << QStringLiteral("| ") + PadR(QStringLiteral("AUTORIZACAO PARA PAGAMENTO"), 28) +
             QStringLiteral(" | ") + QStringLiteral("Vencimento: ") + PadL(dataImpressa(t.vencimento), 18) +
             QStringLiteral(" |");
    l << moldura(QLatin1Char('|'), QLatin1Char('|'));
    l << QStringLiteral("| Fornecedor: ") + PadR(t.razao, 41) + QStringLiteral(" (") + t.reduzido +
             QStringLiteral(") |");
    l << QStringLiteral("| Cheque....: ") + PadR(t.cheque, 50) + QLatin1Char('|');
    l << QStringLiteral("| Documento : ") + PadR(t.duplicata, 18) + QStringLiteral("Emissao....: ") +
             PadL(dataImpressa(t.emissao), 18) + QStringLiteral(" |");
    l << brancos;
    l << QStringLiteral("| ") + PadR(QStringLiteral("Observacao:"), 30) + QStringLiteral("Valor......: ") +
             PadL(ui::formatNumber(t.valor, QStringLiteral("###,###,###,##0.00")), 18) + QStringLiteral(" |");
    for (int i = 0; i < 4; ++i)
        l << QStringLiteral("| ") + PadR(t.observacoes.value(i), 61) + QStringLiteral(" |");
    l << brancos;
    l << QStringLiteral("| ") + PadR(QStringLiteral("Visto:") + Replicate(QStringLiteral("_"), 22), 30) +
             QLatin1Char(' ') + PadR(QStringLiteral("Adquirido para ") + t.tipo.left(15), 30) +
             QStringLiteral(" |");
    l << moldura(QLatin1Char('\\'), QLatin1Char('/'));
    l << QString();
    return l;
}

int PaymentAuthorisation::escrever(TextPrintStream& saida, const QList<Titulo>& titulos, int vias)
{
    int linhas = 0;
    int bloco = 1;
    for (int via = 0; via < vias; ++via) {
        for (const Titulo& t : titulos) {
            for (const QString& l : PaymentAuthorisation::bloco(t))
                ImprimirLinha(saida, l);
            linhas += 16;
            if (bloco < 4) {
                ImprimirLinha(saida, Replicate(QStringLiteral("-"), 132));
                ++linhas;
                ++bloco;
            } else {
                ImprimirLinha(saida, QString(QChar(12)));
                bloco = 1;
            }
        }
    }
    return linhas;
}

QString PaymentAuthorisation::codigoTipo(const QString& digitado)
{
    bool numero = false;
    const qint64 n = digitado.trimmed().toLongLong(&numero);
    return numero ? StrZero(n, 4) : QString();
}

QString PaymentAuthorisation::descricaoTipo(const QString& codigo, const QString& empresa)
{
    if (codigo.trimmed().isEmpty())
        return {};
    QSqlQuery q =
        bank::consultar(QStringLiteral("select first 1 TP_DESCRICAO from TIPOS where CECODEMP = :EMPRESA and "
                                       "TP_CODIGO = cast(:CODIGO as varchar(40))"),
                        {{QStringLiteral("EMPRESA"), empresa}, {QStringLiteral("CODIGO"), codigo.trimmed()}});
    return db::nextRow(q) ? q.value(0).toString().trimmed() : QString();
}

PaymentAuthorisation::Impressao PaymentAuthorisation::imprimir(const Filtro& f, bool visualizar, int vias)
{
    Impressao r;
    if (!f.inicial.isValid() || !f.final.isValid())
        return r;
    TConfigurarImpressora configuracao;
    configuracao.Carregar();
    r.visualizar = visualizar || configuracao.Tipo.trimmed() != QLatin1String("1");
    const QList<Titulo> lista = titulos(f);
    if (lista.isEmpty()) {
        r.resultado = Resultado::SemMovimento;
        return r;
    }
    TextPrintStream saida;
    try {
        AbrirImpressora(saida, r.destino, r.visualizar ? 2 : 1, 1);
    } catch (const PrintError& e) {
        r.resultado = Resultado::SemSaida;
        r.motivo = QString::fromUtf8(e.what());
        return r;
    }
    r.linhas = escrever(saida, lista, std::max(vias, 1));
    saida.close();
    r.resultado = Resultado::Impresso;
    return r;
}

QString PaymentAuthorisation::textoSemDatas()
{
    return QStringLiteral("Informe uma Data Inicial e uma Data Final!!!");
}

QString PaymentAuthorisation::textoSemMovimento()
{
    return QString::fromUtf8("Não foi encontrado movimento com a seleção informada");
}

}  // namespace kv::finance::payables
