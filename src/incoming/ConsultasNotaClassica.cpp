/*
 * Opens the queries behind the classic invoice's titles and change log, and adds up the titles.
 * The caller owns the dataset; each opening function closes it, sets the SQL, binds and opens, so
 * one dataset can be reused from invoice to invoice. The sum reads whatever rows are already open,
 * so it has to follow the opening of the titles.
 */
#include "incoming/ConsultasNotaClassica.h"

#include "db/DataSet.h"
#include "ui/TKvQuery.h"

namespace kv::incoming {

void AbrirTitulosNotaClassica(db::DataSet& q, int nota, int ordem)
{
    q.close();
    // The last branch has no :chave, so a value bound by an earlier call must not linger.
    q.clearParams();
    const QString colunas = QStringLiteral("select T.*, T.TI_PARCELA || '/' || T.TI_PARCELATOTAL as PARCELA "
                                           "from FORTITULOS T ");
    if (nota > 0) {
        q.setSql(colunas + QStringLiteral("where T.NF_REGISTRO = :chave order by T.TI_PARCELA, T.TI_REGISTRO"));
        q.setParam(QStringLiteral("chave"), nota);
    } else if (ordem >= 2) {
        q.setSql(colunas + QStringLiteral("where T.OC_REGISTRO = :chave order by T.TI_PARCELA, T.TI_REGISTRO"));
        q.setParam(QStringLiteral("chave"), ordem);
    } else {
        // Opening with no rows still gives the grid its columns, PARCELA among them.
        q.setSql(colunas + QStringLiteral("where 1 = 0"));
    }
    q.open();
}

Decimal SomaTitulosNotaClassica(const db::DataSet& q)
{
    Decimal soma;
    if (!q.isOpen())
        return soma;
    const int coluna = q.fieldIndex(QStringLiteral("TI_VLRTITULO"));
    // An absent column gives a negative index, which skips the loop and leaves the sum at 0.
    for (int linha = 0; coluna >= 0 && linha < q.recordCount(); ++linha) {
        const QString v = db::Field::toText(q.value(linha, coluna)).trimmed();
        // A blank amount counts as 0 instead of reaching the parser.
        if (!v.isEmpty())
            soma += Decimal::fromString(v);
    }
    return soma;
}

void AbrirLogNotaClassica(ui::TKvQuery& q, int nota)
{
    q.close();
    q.setSql(QStringLiteral("select * from NOTAENTRADA where NF_REGISTRO = :R"));
    q.setParam(QStringLiteral("R"), nota);
    q.Log = true;
    q.PrimaryKeys = {QStringLiteral("NF_REGISTRO")};
    q.open();
}

void AbrirLogItemClassico(ui::TKvQuery& q, int nota, int item)
{
    q.close();
    q.setSql(QStringLiteral("select * from NOTAENTRADAITENS where NF_REGISTRO = :R and IT_NUMERO = :I"));
    q.setParam(QStringLiteral("R"), nota);
    q.setParam(QStringLiteral("I"), item);
    q.Log = true;
    q.PrimaryKeys = {QStringLiteral("NF_REGISTRO"), QStringLiteral("IT_NUMERO")};
    q.open();
}

PesquisaTributacaoAdicao PesquisaTributacaoClassica(bool icms)
{
    PesquisaTributacaoAdicao p = PesquisaTributacao(icms);
    // Only ICMS gets its own key and title; for IPI the search goes back as PesquisaTributacao
    // built it.
    if (icms) {
        p.chave = QStringLiteral("Rtc_Codigo");
        p.titulo = QString::fromUtf8("Tributação ICMS");
    }
    return p;
}

}  // namespace kv::incoming
