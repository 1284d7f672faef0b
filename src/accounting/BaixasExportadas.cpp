#include "accounting/BaixasExportadas.h"

#include "accounting/BaixaLote.h"
#include "accounting/IntegracaoContabil.h"
#include "accounting/IntegrationRecords.h"
#include "accounting/LeituraFontes.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "db/Transaction.h"

#include <QHash>
#include <QMap>

#include <algorithm>
#include <utility>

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

namespace {

// Lines given to the engine in one statement: run one by one, each insert
// and delete cost the statement layer and the client library (the
// parameters' shape, their binding, the call) a good part of what the
// engine spends on its row.
constexpr int kLinhasPorBloco = 32;

// A block of `n` lines, its values named by a letter and the line's place
// in the block (T0 the first line's type ... A31 the last's mark): a
// settlement's first line (A = 1) first removes what an earlier export of
// that settlement left, then each line goes in. The body names them after a
// colon and a blank, which the engine reads as the block's variable and the
// statement layer leaves alone, so only the block's inputs are parameters.
QString BlocoDeLinhas(int n)
{
    QStringList entradas, corpo;
    for (int i = 0; i < n; ++i) {
        const QString k = QString::number(i);
        entradas << QStringLiteral("T%1 char(1) = :T%1, R%1 integer = :R%1, B%1 date = :B%1, N%1 integer = :N%1, "
                                   "L%1 varchar(10) = :L%1, D%1 varchar(30) = :D%1, C%1 varchar(40) = :C%1, "
                                   "K%1 varchar(40) = :K%1, V%1 varchar(20) = :V%1, A%1 smallint = :A%1")
                        .arg(k);
        corpo << QStringLiteral("  if (: A%1 = 1) then delete from BAIXAS_EXPORTADAS where BE_TIPO = : T%1 and "
                                "TI_REGISTRO = : R%1 and BE_DTABAIXA = : B%1;\n"
                                "  insert into BAIXAS_EXPORTADAS (BE_REGISTRO, BE_TIPO, TI_REGISTRO, BE_DTABAIXA, "
                                "BE_LINHA, BE_LOTE, BE_DOCUMENTO, BE_DEBITO, BE_CREDITO, BE_VALOR, BE_MOMENTO) values "
                                "(gen_id(GEN_BAIXAS_EXPORTADAS, 1), : T%1, : R%1, : B%1, : N%1, : L%1, : D%1, : C%1, "
                                ": K%1, cast(: V%1 as numeric(15,2)), current_timestamp);")
                     .arg(k);
    }
    return "execute block (" + entradas.join(QStringLiteral(", ")) + ")\nas\nbegin\n" +
           corpo.join(QStringLiteral("\n")) + "\nend";
}

}  // namespace

void GuardarBaixasExportadas(const QList<LinhaExportada>& linhas)
{
    if (linhas.isEmpty())
        return;
    const QSqlDatabase conexao = db::connection();
    // Each line numbered from 1 within its settlement (type, title, date);
    // the settlement's first line replaces what an earlier export of it
    // left.
    QList<int> numeros;
    numeros.reserve(linhas.size());
    {
        QHash<std::pair<QString, std::pair<int, qint64>>, int> porBaixa;
        for (const LinhaExportada& l : linhas)
            numeros << ++porBaixa[{l.tipo, {l.titulo, l.baixa.toJulianDay()}}];
    }
    db::Transaction t;
    QHash<int, QString> blocos;
    for (qsizetype inicio = 0; inicio < linhas.size(); inicio += kLinhasPorBloco) {
        const int n = int(std::min<qsizetype>(kLinhasPorBloco, linhas.size() - inicio));
        QString& bloco = blocos[n];
        if (bloco.isEmpty())
            bloco = BlocoDeLinhas(n);
        // The values go by the parameter's letter and the line's place; the
        // value as text, as the engine reads a numeric exactly from it.
        const db::ParameterLookup valores = [&](const QString& nome) -> std::optional<QVariant> {
            bool ok = false;
            const int i = nome.mid(1).toInt(&ok);
            if (!ok || i < 0 || i >= n || nome.isEmpty())
                return std::nullopt;
            const LinhaExportada& l = linhas[inicio + i];
            switch (nome.at(0).toLatin1()) {
            case 'T':
                return l.tipo;
            case 'R':
                return l.titulo;
            case 'B':
                return l.baixa;
            case 'N':
                return numeros[inicio + i];
            case 'L':
                return l.lote;
            case 'D':
                return l.documento;
            case 'C':
                return l.contaDebito;
            case 'K':
                return l.contaCredito;
            case 'V':
                return l.valor.toString(2);
            case 'A':
                return numeros[inicio + i] == 1 ? 1 : 0;
            default:
                return std::nullopt;
            }
        };
        db::executeStatement(conexao, bloco, valores);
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
