#include "accounting/BaixasExportadas.h"

#include "accounting/BaixaLote.h"
#include "accounting/IntegracaoContabil.h"
#include "accounting/IntegrationRecords.h"
#include "accounting/LeituraFontes.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "db/Transaction.h"

#include <QMap>
#include <QSet>

namespace kv::accounting {

namespace {

const QString kEspaco = QStringLiteral(" ");

bool EmBranco(const QString& conta)
{
    return conta.trimmed().isEmpty();
}

}  // namespace

QList<LinhaExportada> LinhasExportadasDoLote(const QList<LinhaLancamento>& linhas, const QString& lote)
{
    QString banco;
    for (const LinhaLancamento& l : linhas)
        if (l.identificador.trimmed().isEmpty() && !EmBranco(l.conta))
            banco = l.conta;
    // Each settlement's lines in their order, and the sum of their debits
    // less their credits, which the bank's share settles.
    QList<QString> ordem;
    QMap<QString, QList<LinhaExportada>> porBaixa;
    QMap<QString, Decimal> saldo;
    for (const LinhaLancamento& l : linhas) {
        const QString id = l.identificador.trimmed().toUpper();
        bool ok = false;
        const int titulo = id.mid(1).toInt(&ok);
        if (id.isEmpty() || (id[0] != 'D' && id[0] != 'R') || !ok)
            continue;
        if (!porBaixa.contains(id))
            ordem << id;
        LinhaExportada e;
        e.tipo = id.left(1);
        e.titulo = titulo;
        e.baixa = l.data;
        e.lote = lote;
        e.documento = l.documento;
        (l.debito ? e.contaDebito : e.contaCredito) = l.conta;
        e.valor = l.valor;
        porBaixa[id] << e;
        saldo[id] += l.debito ? l.valor : -l.valor;
    }
    QList<LinhaExportada> out;
    for (const QString& id : std::as_const(ordem)) {
        QList<LinhaExportada>& proprias = porBaixa[id];
        const Decimal s = saldo.value(id);
        if (!banco.isEmpty() && !s.isZero()) {
            LinhaExportada b = proprias.first();
            b.contaDebito = b.contaCredito = QString();
            (s.sign() > 0 ? b.contaCredito : b.contaDebito) = banco;
            b.valor = s.abs();
            proprias << b;
        }
        out << proprias;
    }
    return out;
}

void GuardarBaixasExportadas(const QList<LinhaExportada>& linhas)
{
    if (linhas.isEmpty())
        return;
    const QSqlDatabase conexao = db::connection();
    db::Transaction t;
    QSet<QString> trocadas;
    int numero = 0;
    for (const LinhaExportada& l : linhas) {
        const QVariantMap chave{{"Tipo", l.tipo}, {"Titulo", l.titulo}, {"Baixa", l.baixa}};
        const auto valores = [&](const QVariantMap& m) {
            return [m](const QString& nome) -> std::optional<QVariant> {
                const auto it = m.constFind(nome);
                return it == m.constEnd() ? std::nullopt : std::optional<QVariant>(*it);
            };
        };
        const QString id = l.tipo + QString::number(l.titulo) + l.baixa.toString(Qt::ISODate);
        if (!trocadas.contains(id)) {
            trocadas.insert(id);
            numero = 0;
            db::executeStatement(conexao,
                                 QStringLiteral("delete from BAIXAS_EXPORTADAS where BE_TIPO = :Tipo and "
                                                "TI_REGISTRO = :Titulo and BE_DTABAIXA = :Baixa"),
                                 valores(chave));
        }
        QVariantMap linha = chave;
        linha.insert("Linha", ++numero);
        linha.insert("Lote", l.lote);
        linha.insert("Documento", l.documento);
        linha.insert("Debito", l.contaDebito);
        linha.insert("Credito", l.contaCredito);
        linha.insert("Valor", QVariant::fromValue(l.valor));
        db::executeStatement(
            conexao,
            QStringLiteral(
                "insert into BAIXAS_EXPORTADAS (BE_REGISTRO, BE_TIPO, TI_REGISTRO, BE_DTABAIXA, BE_LINHA, "
                "BE_LOTE, BE_DOCUMENTO, BE_DEBITO, BE_CREDITO, BE_VALOR, BE_MOMENTO) values "
                "(gen_id(GEN_BAIXAS_EXPORTADAS, 1), :Tipo, :Titulo, :Baixa, :Linha, :Lote, :Documento, "
                ":Debito, :Credito, :Valor, current_timestamp)"),
            valores(linha));
    }
    t.commit();
}

void EstornarBaixasExportadas(IntegracaoContabil& run, bool pagar)
{
    if (run.ModoSaida < TextoLayout1 || run.ModoSaida > PlanilhaContabil)
        return;
    const QString tipo = pagar ? QStringLiteral("D") : QStringLiteral("R");
    // Cancellations of the period whose settlement lies in an earlier one;
    // one of this period is no longer given out by a new run of it.
    const QList<QSqlRecord> canceladas = LinhasConsulta(
        QStringLiteral(
            "select C.TI_REGISTRO, C.CECODEMP, C.BC_DATA, C.BC_DTABAIXA, C.BC_MOMENTO "
            "from BAIXAS_CANCELADAS C where C.BC_TIPO = :Tipo and C.BC_DATA between :Inicial and :Final "
            "and C.BC_DTABAIXA < :Inicial order by C.BC_DATA, C.TI_REGISTRO, C.BC_MOMENTO"),
        {{"Tipo", tipo}, {"Inicial", run.dataInicial}, {"Final", run.dataFinal}});
    for (const QSqlRecord& c : canceladas) {
        const QString empresa = TextoColuna(c, "CECODEMP");
        if (!run.empresas.contains(empresa))
            continue;
        const QString titulo = TextoColuna(c, "TI_REGISTRO");
        const QDate data = c.value("BC_DATA").toDate();
        const QDate baixa = c.value("BC_DTABAIXA").toDate();
        const QList<QSqlRecord> linhas = LinhasConsulta(
            QStringLiteral(
                "select BE_LOTE, BE_DOCUMENTO, BE_DEBITO, BE_CREDITO, BE_VALOR from BAIXAS_EXPORTADAS "
                "where BE_TIPO = :Tipo and TI_REGISTRO = :Titulo and BE_DTABAIXA = :Baixa and "
                "BE_MOMENTO < :Cancelamento and BE_MOMENTO > coalesce((select max(X.BC_MOMENTO) "
                "from BAIXAS_CANCELADAS X where X.BC_TIPO = :Tipo and X.TI_REGISTRO = :Titulo and "
                "X.BC_DTABAIXA = :Baixa and X.BC_MOMENTO < :Cancelamento), timestamp '1900-01-01 00:00') "
                "order by BE_LINHA"),
            {{"Tipo", tipo},
             {"Titulo", titulo.toInt()},
             {"Baixa", baixa},
             {"Cancelamento", c.value("BC_MOMENTO")}});
        // Only the cancellation that followed the export undoes it: a
        // settlement made again on the same date and cancelled again was
        // never given out.
        if (linhas.isEmpty())
            continue;
        const QString mensagem = MensagemEstorno({baixa.toString(QStringLiteral("MM/yyyy"))});
        QStringList registros, planilha;
        QString recusa;
        for (const QSqlRecord& l : linhas) {
            // The line's sides swapped; a multiple entry's blank side stays
            // blank (the worksheet prints it as one blank, as its lines do).
            const QString debito = TextoColuna(l, "BE_CREDITO"), credito = TextoColuna(l, "BE_DEBITO");
            const Decimal valor = ValorColuna(l, "BE_VALOR");
            const QString documento = TextoColuna(l, "BE_DOCUMENTO");
            if (run.ModoSaida == PlanilhaContabil) {
                planilha << PlanilhaContabilDetalhe(
                    data.day(), data.month(), EmBranco(debito) ? kEspaco : debito,
                    EmBranco(credito) ? kEspaco : credito, documento,
                    QString::fromLatin1(pagar ? "BD" : "BR"), mensagem, QString(), valor);
                continue;
            }
            RegistroTexto r;
            r.dia = data.day();
            r.mes = data.month();
            r.lote = TextoColuna(l, "BE_LOTE");
            r.documento = documento;
            r.contaDebito = debito;
            r.contaCredito = credito;
            (EmBranco(debito) ? r.historicoCredito1 : r.historicoDebito1) = mensagem;
            r.valor = valor;
            const auto registro = GravarRegistroTexto(run.ModoSaida, r, &recusa);
            if (!registro)
                break;
            registros << *registro;
        }
        if (!recusa.isEmpty()) {
            run.RegistrarErro(LinhaLog(tipo, empresa, titulo,
                                       QString::fromUtf8("Estorno da baixa integrada em ") +
                                           baixa.toString(QStringLiteral("MM/yyyy")) +
                                           QString::fromUtf8(" não efetuado: ") + recusa));
            continue;
        }
        for (const QString& r : std::as_const(registros))
            run.RegistrarTexto(r);
        if (!planilha.isEmpty())
            run.RegistrarPlanilha(planilha);
        run.RegistrarLinha(LinhaLog(tipo, empresa, titulo, mensagem));
    }
}

}  // namespace kv::accounting
