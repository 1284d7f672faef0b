/*
 * Turns bound statements into rows held in memory and supplies the reshaping, totals and bands
 * that the receivables layouts have in common. A ReportStatement gathers text and values,
 * lerLinhas runs it and copies the result into maps, and the remaining row functions work on those
 * maps with no dataset open. Localizador goes through the same path but keeps what it has read.
 * Expressions placed in bands run later, during rendering, so they capture their settings by
 * value.
 */
#include "finance/receivables/reports/ReceivableReportBase.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/StoredPictures.h"
#include "db/DataSet.h"
#include "ui/NumberMask.h"
#include "users/LoggedUser.h"
#include "users/TDadosUsuario.h"

#include <QHash>

#include <algorithm>

namespace kv::finance::receivables {

using Item = ui::ReportItem;

QString nomeColunaData(ColunaData coluna)
{
    // There is no default label, so a compiler that checks enum switches can point here when
    // ColunaData grows. Registro leaves the switch and takes the final return.
    switch (coluna) {
    case ColunaData::Emissao:
        return QStringLiteral("TI_DTAEMISSAO");
    case ColunaData::Vencimento:
        return QStringLiteral("TI_DTAVENCIMENTO");
    case ColunaData::Pagamento:
        return QStringLiteral("TI_DTABAIXA");
    case ColunaData::Registro:
        break;
    }
    return QStringLiteral("TI_REGISTRO");
}

QString legendaColunaData(ColunaData coluna)
{
    switch (coluna) {
    case ColunaData::Emissao:
        return QString::fromUtf8("Data de Emissão");
    case ColunaData::Vencimento:
        return QStringLiteral("Data de Vencimento");
    case ColunaData::Pagamento:
        return QStringLiteral("Data de Pagamento");
    case ColunaData::Registro:
        break;
    }
    return QString::fromUtf8("Número de Registro");
}

// With registro 1, Vencimento gives "5" and Registro gives "1". The result is a position, so
// reordering a layout's select list changes what it sorts by.
QString numeroColunaData(ColunaData coluna, int registro)
{
    switch (coluna) {
    case ColunaData::Emissao:
        return QStringLiteral("4");
    case ColunaData::Vencimento:
        return QStringLiteral("5");
    case ColunaData::Pagamento:
        return QStringLiteral("6");
    case ColunaData::Registro:
        break;
    }
    return QString::number(registro);
}

ui::ReportItem itemData(double x, const char* campo, const QString& formato)
{
    const QString nome = QString::fromLatin1(campo);
    // A null or unreadable date converts to an invalid QDate, whose text is empty.
    return Item::expr(x, 40, [nome, formato](const ui::ReportContext& c) {
        return c.value(nome).toDate().toString(formato);
    });
}

CabecalhoRelatorio CabecalhoRelatorio::atual()
{
    CabecalhoRelatorio c;
    const ConfiguracaoEmpresa& config = configuracaoEmpresa();
    // A title made only of spaces counts as missing and gives way to EM_RAZAO.
    c.empresa = config.tituloRelatorio.trimmed().isEmpty() ? config.EM_RAZAO : config.tituloRelatorio;
    // A failure to load the user leaves the name blank; the heading is still built.
    try {
        users::TDadosUsuario& dados = users::loggedUser().dados();
        dados.Carregar();
        c.usuario = dados.Nome;
    } catch (const std::exception&) {
    }
    try {
        CarregarLogoEmpresa(c.logo);
    } catch (const std::exception&) {
        c.logo = QImage();  // a logo that cannot be read leaves the box empty
    }
    return c;
}

// Stores the value under the next free name and returns the marker to write into the text. In an
// empty statement, valor(7) gives ":P1" and a following valor("ABC") gives "cast(:P2 as
// varchar(3))". An empty text is given length 1, because varchar(0) is not valid. Names are
// numbered from the size of valores, so entries must not be removed from it.
QString ReportStatement::valor(const QVariant& v)
{
    const QString nome = QStringLiteral("P%1").arg(valores.size() + 1);
    valores.insert(nome, v);
    // A text longer than the column it is compared with would make the
    // engine refuse the statement: it is compared as a text of its own.
    if (v.metaType() == QMetaType::fromType<QString>())
        return QStringLiteral("cast(:%1 as varchar(%2))")
            .arg(nome)
            .arg(std::max<qsizetype>(1, v.toString().size()));
    return QLatin1Char(':') + nome;
}

QString ReportStatement::lista(const QStringList& vs)
{
    // The values are texts, so "10" and "2" become "cast(:P1 as varchar(2)), cast(:P2 as
    // varchar(1))". Repeated values are bound again. An empty list gives an empty text, which
    // cannot stand inside "in (...)".
    QStringList m;
    for (const QString& v : vs)
        m << valor(v);
    return m.join(QStringLiteral(", "));
}

QList<QVariantMap> lerLinhas(const ReportStatement& sql)
{
    db::DataSet d;
    d.setSql(sql.texto());
    // The parameter names exist only once the text is set, and they need their values before the
    // statement is opened.
    for (auto it = sql.valores.begin(); it != sql.valores.end(); ++it)
        d.setParam(it.key(), it.value());
    d.open();
    d.fetchAll();
    QList<QVariantMap> linhas;
    for (d.first(); !d.eof(); d.next()) {
        QVariantMap l;
        for (int i = 0; i < d.fieldCount(); ++i) {
            // Map keys are case-sensitive, so the upper-case form is what lets callers look up
            // names such as TI_REGISTRO.
            const QString nome = d.fieldDef(i).name.toUpper();
            // A null keeps no type, so that it prints blank (a typed null
            // number reads "0").
            const QVariant v = d.value(nome);
            l.insert(nome, v.isNull() ? QVariant() : v);
        }
        linhas << l;
    }
    return linhas;
}

QVariantMap Localizador::linha(const QString& tabela, const QString& chave, const QVariant& valor)
{
    // A blank key returns an empty row without asking the database.
    if (valor.isNull() || valor.toString().trimmed().isEmpty())
        return {};
    // Table and column are part of the key, as in "CLIENTES|CFCODIGO|12", so equal codes of
    // different tables stay apart.
    const QString id = tabela + QLatin1Char('|') + chave + QLatin1Char('|') + valor.toString().trimmed();
    auto it = lidas_.find(id);
    if (it != lidas_.end())
        return *it;
    ReportStatement s;
    s << QStringLiteral("select * from %1 where %2 = ").arg(tabela, chave) + s.valor(valor);
    const QList<QVariantMap> ls = lerLinhas(s);
    // A key that was not found is stored too, as an empty row, and is not queried again. Entries
    // last as long as the object, so later changes to the table are not seen. When the read
    // throws, nothing is stored and the next call tries again.
    return *lidas_.insert(id, ls.isEmpty() ? QVariantMap() : ls.first());
}

QString Localizador::texto(const QString& tabela, const QString& chave, const QVariant& valor,
                           const QString& coluna)
{
    return linha(tabela, chave, valor).value(coluna).toString().trimmed();
}

QList<QVariantMap> porTitulo(const QList<QVariantMap>& linhas)
{
    QList<QVariantMap> titulos;
    // Maps a register number to its position in titulos and itens, which grow together. Rows of
    // titles 7, 3, 7 give titles 7 and 3, with two rows in itens[0] and one in itens[1].
    QHash<int, int> indice;
    QList<QList<QVariantMap>> itens;
    for (const QVariantMap& l : linhas) {
        const int chave = l.value(QStringLiteral("TI_REGISTRO")).toInt();
        auto it = indice.find(chave);
        if (it == indice.end()) {
            it = indice.insert(chave, int(titulos.size()));
            titulos << l;
            itens << QList<QVariantMap>();
        }
        itens[*it] << l;
    }
    for (int i = 0; i < titulos.size(); ++i) {
        QList<QVariantMap>& ls = itens[i];
        // The stable sort keeps the order read for rows with equal IT_REGISTRO; a null counts as 0
        // and comes first among positive numbers.
        std::stable_sort(ls.begin(), ls.end(), [](const QVariantMap& a, const QVariantMap& b) {
            return a.value(QStringLiteral("IT_REGISTRO")).toInt() <
                   b.value(QStringLiteral("IT_REGISTRO")).toInt();
        });
        QVariantList lista;
        for (const QVariantMap& l : ls)
            lista << l;
        // The rows in the list were copied before this insert, so none of them contains a LINHAS
        // of its own.
        titulos[i].insert(QStringLiteral("LINHAS"), lista);
    }
    return titulos;
}

Decimal valorDe(const QVariantMap& linha, const char* campo)
{
    const QVariant v = linha.value(QString::fromLatin1(campo));
    if (v.isNull() || v.toString().trimmed().isEmpty())
        return {};
    // The amount is converted from its text and never passes through a double, which keeps the
    // cents exact.
    return Decimal::fromString(v.toString());
}

QDateTime dataDe(const QVariantMap& linha, const char* campo)
{
    const QVariant v = linha.value(QString::fromLatin1(campo));
    if (v.isNull())
        return {};
    // A column holding only a date is placed at 00:00 of that day.
    if (v.metaType() == QMetaType::fromType<QDate>())
        return QDateTime(v.toDate(), QTime(0, 0));
    return v.toDateTime();
}

void classificar(TotaisGerais& t, const QVariantMap& titulo, const ReceivableReportFields& campos)
{
    // Added before the early return, so the general total covers every title passed in, whatever
    // its date, state or order.
    t.geral += valorDe(titulo, "TI_VLRTITULO");
    if (campos.PorRegistro())
        return;
    const DiaEHora d = diaEHora(titulo.value(nomeColunaData(campos.coluna)));
    const DiaEHora inicio = diaEHora(campos.DataInicial);
    const QString baixado = titulo.value(QStringLiteral("TI_BAIXADO")).toString().trimmed();
    const bool valida = d.first.isValid();
    // Both limits are included. Take a period of 1 to 31 March by due date: a settled title of
    // 200.00 due on 10 March with interest 5.00 and fine 3.00 adds 200.00 to pagos and 8.00 to
    // acrescimos; an open one due on 20 February goes to atrasados. One due in April, or without a
    // date, enters only geral.
    const bool noPeriodo = valida && d >= inicio && d <= diaEHora(campos.DataFinal);
    const Decimal valor = valorDe(titulo, "TI_VLRTITULO");
    if (noPeriodo && baixado == QLatin1String("S")) {
        t.pagos += valor;
        t.acrescimos += valorDe(titulo, "TI_VLRJUROS") + valorDe(titulo, "TI_VLRMULTA");
        t.descontos += valorDe(titulo, "TI_VLRDESCONTO");
    } else if (valida && d < inicio && baixado == QLatin1String("N")) {
        t.atrasados += valor;
    } else if (noPeriodo && baixado == QLatin1String("N")) {
        t.abertos += valor;
    }
}

ui::ReportBand cabecalhoContasReceber(const QString& titulo, const ReceivableReportFields& campos,
                                      double largura, const QString& rotuloPeriodo)
{
    const CabecalhoRelatorio& c = campos.cabecalho;
    // The right-hand boxes are always 650 wide and the left ones take the rest, less a gap of 20:
    // a width of 1850 gives a left box of 1180 and a right one starting at 1200.
    const double direita = largura - 650;
    ui::ReportBand b(300);
    b.items << Item::rect(QRectF(0, 0, direita - 20, 180)) << Item::rect(QRectF(direita, 0, 650, 180))
            << Item::rect(QRectF(0, 190, direita - 20, 100)) << Item::rect(QRectF(direita, 190, 650, 100));
    if (!c.logo.isNull())
        b.items << Item::image(QRectF(10, 10, 160, 160), c.logo);
    b.items << Item::label(200, 60, c.empresa).size(10)
            << Item::label(0, 140, titulo).size(12).setBold().aligned(Item::Align::Center, direita - 20)
            << Item::label(direita, 60, QStringLiteral("CONTAS A RECEBER"))
                   .size(10)
                   .aligned(Item::Align::Center, 650)
            << Item::sys(direita + 40, 140, Item::SystemValue::PageNumber, QStringLiteral("Folha : "))
            << Item::label(20, 230, rotuloPeriodo + QLatin1Char(' ') + campos.periodo)
            << Item::label(20, 275, QStringLiteral("Ordem  : ") + campos.ordem)
            << Item::label(direita + 20, 230,
                           QString::fromUtf8("Emissão : ") + c.emissao.toString(QStringLiteral("dd/MM/yyyy")))
            << Item::label(direita + 20, 275, QString::fromUtf8("Usuário   : ") + c.usuario);
    return b;
}

// Each caption list needs at least four entries and valores must return at least eight amounts,
// since all are read by index without a check. valores is called once for each cell as it is
// rendered, so it should be cheap and free of side effects.
ui::ReportBand blocoTotaisGerais(double largura, const QStringList& esquerda, const QStringList& direita,
                                 std::function<QList<Decimal>(const ui::ReportContext&)> valores,
                                 const QString& mascara)
{
    ui::ReportBand b(330);
    b.items << Item::label(0, 40, QStringLiteral("Totais Gerais"))
                   .setBold()
                   .aligned(Item::Align::Center, largura);
    const double meia = largura / 2;
    for (int i = 0; i < 4; ++i) {
        const double y = 70 + i * 65;
        for (int lado = 0; lado < 2; ++lado) {
            // With a width of 2000, meia is 1000 and the frames, each 990 wide, start at 0 and
            // 1010, so the right one ends exactly at 2000.
            const double x = lado * (meia + 10);
            // Values run down the left column first: row 2 is value 2 on the left and value 6 on
            // the right.
            const int n = lado * 4 + i;
            b.items << Item::rect(QRectF(x, y, meia - 10, 60))
                    << Item::label(x + 20, y + 42, (lado ? direita : esquerda).at(i))
                    << Item::expr(x + meia - 360, y + 42, [valores, n, mascara](const ui::ReportContext& c) {
                           return ui::formatNumber(valores(c).at(n), mascara);
                       }).aligned(Item::Align::Right, 320);
        }
    }
    return b;
}

}  // namespace kv::finance::receivables
