/*
 * Turns the billing detail filter into pieces of SQL text, joins and conditions, that callers put
 * into their own statements. Chosen list lines are cut down to codes or descriptions, made
 * distinct, and wrapped by condicao; bloco then strings the joins together around the invoice
 * table. Values are bound through BillingSql, whose counters give each one its own name, so pieces
 * built on the same object can share a statement. An empty piece means no restriction, and bloco
 * also reads it as the sign to use a left join or none. Seller and group keys are looked up once
 * per object and kept.
 */
#include "sales/BillingDetailConditions.h"

#include "db/DataSet.h"
#include "db/ListaChaves.h"
#include "ui/FilterListRules.h"

#include <QRegularExpression>

#include <stdexcept>

namespace kv::sales {

// The counter rises before use, so the first call stores P1 and returns ":P1". Calling twice with
// the same value binds it twice, under two names.
QString BillingSql::valor(const QVariant& v)
{
    const QString nome = QStringLiteral("P%1").arg(++valores_);
    params.insert(nome, v);
    return QLatin1Char(':') + nome;
}

// The underscore closes the list's number, so digits added after it cannot make list 1 and list 11
// share a name.
QString BillingSql::lista(const QString& coluna, const QVariantList& valores)
{
    return db::CondicaoEmLista(coluna, valores, QStringLiteral("L%1_").arg(++listas_), params);
}

namespace {

using ui::FilterListRules;

// Keeps the first occurrence of each text, in the order of the list.
QVariantList distintos(const QStringList& textos)
{
    QVariantList v;
    for (const QString& t : textos)
        if (!v.contains(t))
            v << t;
    return v;
}

// Gives one code per line, repeats and blanks included; the callers remove what they do not want.
QStringList codigos(const ListaFiltro& l)
{
    QStringList c;
    for (const QString& linha : l.linhas)
        c << FilterListRules::code(linha).trimmed();
    return c;
}

// Unlike the codes, the descriptions are not trimmed here.
QStringList descricoes(const ListaFiltro& l)
{
    QStringList c;
    for (const QString& linha : l.linhas)
        c << FilterListRules::description(linha);
    return c;
}

// The whole numbers among the codes (a code that is none matches nothing).
QVariantList numeros(const QStringList& textos)
{
    QVariantList v;
    for (const QString& t : textos) {
        bool ok = false;
        const int n = t.toInt(&ok);
        if (ok && !v.contains(n))
            v << n;
    }
    return v;
}

QDate dataDoFiltro(const QString& texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

BillingDetailConditions::BillingDetailConditions(const BillingDetailFilter& f, QString empresaAtual,
                                                 BillingSql& sql)
    : f_(f), empresa_(std::move(empresaAtual)), sql_(sql)
{
}

QDate BillingDetailConditions::dataInicial() const
{
    return dataDoFiltro(f_.dataInicial);
}

QDate BillingDetailConditions::dataFinal() const
{
    return dataDoFiltro(f_.dataFinal);
}

// The text starts with "and", so it has to follow a condition that is already there, such as the
// one in a join's ON. With alias "X" the column becomes X.CECODEMP; a blank alias leaves the bare
// column name.
QString BillingDetailConditions::condicao(const QString& alias, const QString& coluna, const QVariantList& valores)
{
    if (valores.isEmpty())
        return {};
    const QString c = alias.trimmed().isEmpty() ? coluna : alias.trimmed() + QLatin1Char('.') + coluna;
    return QStringLiteral(" and (") + sql_.lista(c, valores) + QStringLiteral(") ");
}

QString BillingDetailConditions::FiltroEmpresas(const QString& alias)
{
    return condicao(alias, QStringLiteral("CECODEMP"), distintos(codigos(f_.empresas)));
}

// Turns the seller codes of the filter into VE_REGISTRO keys, which the invoices carry.
QVariantList BillingDetailConditions::chavesVendedores()
{
    if (vendedores_)
        return *vendedores_;
    // Stored before the early return, so an empty result is remembered too and the next call does
    // not start over.
    vendedores_ = QVariantList();
    const QVariantList numerosVendedor = numeros(codigos(f_.vendedores));
    if (numerosVendedor.isEmpty())
        return *vendedores_;
    // One statement for the whole list; a code without a seller is skipped.
    QVariantMap params;
    // The min with group by gives one key per code even when several sellers share it. The
    // parameters are local because this statement runs at once and is not part of the caller's.
    db::DataSet q(QStringLiteral("select VE_CODIGO, min(VE_REGISTRO) as VE_REGISTRO from VENDEDORES where ") +
                  db::CondicaoEmLista(QStringLiteral("VE_CODIGO"), numerosVendedor, QStringLiteral("V"), params) +
                  QStringLiteral(" group by VE_CODIGO"));
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.setParam(it.key(), it.value());
    q.open();
    QHash<int, int> chave;
    for (q.first(); !q.eof(); q.next())
        chave.insert(q.field("VE_CODIGO").asInteger(), q.field("VE_REGISTRO").asInteger());
    // Walks the filter's codes rather than the rows, so the keys keep the order of the list
    // whatever order the database returns.
    for (const QVariant& c : numerosVendedor)
        if (chave.contains(c.toInt()))
            *vendedores_ << chave.value(c.toInt());
    return *vendedores_;
}

QString BillingDetailConditions::FiltroVendedores(const QString& alias)
{
    return condicao(alias, QStringLiteral("VE_REGISTRO"), chavesVendedores());
}

QString BillingDetailConditions::FiltroCFOP(const QString& alias)
{
    return condicao(alias, QStringLiteral("NO_CODIGO"), distintos(codigos(f_.cfops)));
}

// 'E' selects the incoming operation's column; anything else is taken as outgoing. The alias must
// stand for the matching table, as in bloco.
QString BillingDetailConditions::FiltroOperacoes(const QString& alias, QChar tipo)
{
    const QString coluna = tipo == QLatin1Char('E') ? QStringLiteral("OE_CODIGO") : QStringLiteral("OD_CODIGO");
    return condicao(alias, coluna, distintos(codigos(f_.operacoes)));
}

// Gives one key per distinct group. With the codes "10", "99" and "abc", where only 10 exists
// under key 5, the result is 5 and 0: both unmatched codes share the single 0.
QVariantList BillingDetailConditions::chavesGrupos()
{
    if (grupos_)
        return *grupos_;
    grupos_ = QVariantList();
    const QStringList cods = codigos(f_.produtos);
    if (cods.isEmpty())
        return *grupos_;
    const QVariantList nums = numeros(cods);
    QHash<int, int> chave;
    // With no numeric code there is nothing to ask the database; the loop below then gives 0 for
    // the whole list.
    if (!nums.isEmpty()) {
        QVariantMap params;
        params.insert(QStringLiteral("EMPRESA"), empresa_);
        db::DataSet q(QStringLiteral("select GR_CODIGO, GR_REGISTRO from GRUPOPRODUTO where CECODEMP = :EMPRESA and ") +
                      db::CondicaoEmLista(QStringLiteral("GR_CODIGO"), nums, QStringLiteral("G"), params));
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            q.setParam(it.key(), it.value());
        q.open();
        for (q.first(); !q.eof(); q.next())
            chave.insert(q.field("GR_CODIGO").asInteger(), q.field("GR_REGISTRO").asInteger());
    }
    // A group code the company does not have stands as key 0, which no
    // product has: the list then matches nothing of it.
    for (const QString& c : cods) {
        bool ok = false;
        const int n = c.toInt(&ok);
        const int k = ok ? chave.value(n, 0) : 0;
        if (!grupos_->contains(k))
            *grupos_ << k;
    }
    return *grupos_;
}

// Only "Produtos" is told apart, in any letter case. Other names, such as "Clientes" and
// "Fornecedores", get the same condition on the clientes list, so the alias alone decides which
// table it applies to.
QString BillingDetailConditions::FiltroCadastro(const QString& alias, const QString& cadastro)
{
    if (cadastro.compare(QLatin1String("Produtos"), Qt::CaseInsensitive) == 0) {
        QString s;
        // filtroProduto says what the lines of the product list are: 0 compares their descriptions
        // with PR_CLASSFISCAL, 1 takes their codes as groups, and other values take them as
        // product keys.
        if (f_.filtroProduto == 0)
            s = condicao(alias, QStringLiteral("PR_CLASSFISCAL"), distintos(descricoes(f_.produtos)));
        else if (f_.filtroProduto == 1)
            s = condicao(alias, QStringLiteral("GR_REGISTRO"), chavesGrupos());
        else
            s = condicao(alias, QStringLiteral("PR_REGISTRO"), numeros(codigos(f_.produtos)));
        // Type and division narrow the result further in each of the three modes.
        s += condicao(alias, QStringLiteral("PR_CHAVE02"), distintos(descricoes(f_.tiposProduto)));
        s += condicao(alias, QStringLiteral("PR_CHAVE03"), distintos(descricoes(f_.divisoes)));
        return s;
    }
    // With atividade set, the clientes list holds activity codes, which are compared as text
    // instead of as client keys.
    if (f_.atividade)
        return condicao(alias, QStringLiteral("AT_CODIGO"), distintos(codigos(f_.clientes)));
    return condicao(alias, QStringLiteral("CFCODIGO"), numeros(codigos(f_.clientes)));
}

// Both conditions apply at once: a chosen CFOP outside the chosen direction matches nothing.
QString BillingDetailConditions::FiltroNatureza(const QString& alias)
{
    return direcaoNatureza(alias) + FiltroCFOP(alias);
}

// The alias nf is fixed, so the invoice table must carry it. Value 1 keeps status '2' alone and
// ignores romaneio; value 2 leaves out '4'; the rest leave out '2' and '4'. With romaneio set, '4'
// is no longer left out. A null status fails each of these comparisons.
QString BillingDetailConditions::situacao() const
{
    if (f_.situacao == 1)
        return QStringLiteral(" and (nf.nf_status = '2') ");
    if (f_.situacao == 2)
        return f_.romaneio ? QString() : QStringLiteral(" and (nf.nf_status <> '4') ");
    return f_.romaneio ? QStringLiteral(" and (nf.nf_status <> '2') ")
                       : QStringLiteral(" and (nf.nf_status <> '4') and (nf.nf_status <> '2') ");
}

// Both directions ticked, or neither, means no condition. Otherwise the first digit of the code
// decides: "5102" counts as outgoing and "1102" as incoming.
QString BillingDetailConditions::direcaoNatureza(const QString& alias) const
{
    // The first character is compared as a character: a nature without a
    // code then matches neither direction instead of failing a conversion.
    const QString c = QStringLiteral(" and (udf_copy(") + alias + QStringLiteral(".no_codigo,1,1) in (");
    if (f_.saidas && !f_.entradas)
        return c + QStringLiteral("'4', '5', '6', '7')) ");
    if (f_.entradas && !f_.saidas)
        return c + QStringLiteral("'1', '2', '3')) ");
    return {};
}

// The same choice as direcaoNatureza, for sources that have a tipo_es column instead of a nature
// code.
QString BillingDetailConditions::direcaoTipoEs(const QString& alias) const
{
    if (f_.saidas && !f_.entradas)
        return QStringLiteral(" and (") + alias + QStringLiteral(".tipo_es = 'S') ");
    if (f_.entradas && !f_.saidas)
        return QStringLiteral(" and (") + alias + QStringLiteral(".tipo_es = 'E') ");
    return {};
}

// Needs the products table under the alias PROD. Values other than 0 and 1 accept both types.
QString BillingDetailConditions::tipoProduto() const
{
    if (f_.produto == 0)
        return QStringLiteral(" and (PROD.PR_TIPO = 'P') ");
    if (f_.produto == 1)
        return QStringLiteral(" and (PROD.PR_TIPO = 'S') ");
    return {};
}

// A state left in the edit counts only while its box is ticked; otherwise it reads as empty and
// both state conditions disappear.
QString BillingDetailConditions::estadoEscolhido() const
{
    return f_.uf.marcada ? f_.estado.trimmed() : QString();
}

QString BillingDetailConditions::estadoClientes(const QString& alias)
{
    const QString uf = estadoEscolhido();
    if (uf.isEmpty())
        return {};
    return QStringLiteral(" AND (") + alias + QStringLiteral(".CL_EST = ") + sql_.valor(uf) + QStringLiteral(") ");
}

// For statements that name their source A and hold the state in CL_UF; estadoClientes serves the
// joined client table.
QString BillingDetailConditions::ufDaView()
{
    const QString uf = estadoEscolhido();
    if (uf.isEmpty())
        return {};
    return QStringLiteral(" AND A.CL_UF = ") + sql_.valor(uf);
}

// Has no leading "and", unlike the other conditions, so the caller places it. One invalid date
// drops the whole period. The cast keeps invoices issued late on the final day. Each name is bound
// to its own date, so it does not matter which of the two is bound first.
QString BillingDetailConditions::periodo(const QString& coluna)
{
    const QDate i = dataInicial(), f = dataFinal();
    if (!i.isValid() || !f.isValid())
        return {};
    return QStringLiteral("(CAST(") + coluna + QStringLiteral(" AS DATE) BETWEEN ") + sql_.valor(i) +
           QStringLiteral(" AND ") + sql_.valor(f) + QStringLiteral(") ");
}

// The order of the joins matters, because later ones use the aliases of earlier ones: X, V, nat, D
// and B hang on nf, ativ on B, and grupo on PROD. The conditions sit in the ON clauses; with an
// inner join they filter rows just as a WHERE would.
QString BillingDetailConditions::bloco(const VarianteBloco& v)
{
    // A condition makes the join an inner one, so it filters. Without one, InnerOuLeft keeps the
    // table as a left join, for its columns, and other values leave it out.
    const auto membro = [](Juncao j, const QString& condicao, const QString& juncao) {
        if (!condicao.trimmed().isEmpty())
            return QStringLiteral(" inner join ") + juncao + condicao;
        if (j == Juncao::InnerOuLeft)
            return QStringLiteral(" left join ") + juncao;
        return QString();
    };
    QString s = QStringLiteral(" inner join notasaida nf on (") + v.notaDaLinha + QStringLiteral(" = nf.nf_registro) ") +
                situacao();
    s += membro(v.empresa, FiltroEmpresas(QStringLiteral("X")),
                QStringLiteral("empresas X on (nf.CECODEMP = X.CECODEMP) "));
    // Built once and kept, since the operation join below may repeat it; the repeat then reuses
    // the same parameters.
    const QString vendedores = FiltroVendedores(QStringLiteral("V"));
    s += membro(v.vendedor, vendedores, QStringLiteral("vendedores V on (nf.ve_registro = v.ve_registro) "));
    QString cfop;
    if (!v.chaveNatureza.isEmpty()) {
        cfop = FiltroCFOP(QStringLiteral("nat"));
        s += QStringLiteral(" inner join naturezaope nat on (") + v.chaveNatureza + QStringLiteral(" = nat.no_registro) ");
        // With naturezaNoWhere the nature is still joined, but its conditions stay out of the join
        // and are left to the caller's WHERE.
        if (!v.naturezaNoWhere)
            s += direcaoNatureza(QStringLiteral("nat")) + cfop;
    }
    // Supplier invoices name incoming operations.
    const bool forn = v.fornecedores.value_or(fornecedores());
    // The operation join can also carry the CFOP or seller condition, so a filter on those alone
    // already turns it into an inner join. That is valid because nat or V was joined above
    // whenever its text is not empty.
    const QString operacao =
        (v.textoOperacao == TextoDaOperacao::CFOP ? (v.naturezaNoWhere ? QString() : cfop) : vendedores) +
        FiltroOperacoes(QStringLiteral("D"), forn ? QLatin1Char('E') : QLatin1Char('S'));
    // od_registro holds the key of either table, so the join must follow the kind of invoice or it
    // would pair unrelated operations.
    s += membro(v.operacao, operacao,
                forn ? QStringLiteral("opentrada D on (nf.od_registro = d.oe_registro) ")
                     : QStringLiteral("opsaida D on (nf.od_registro = d.od_registro) "));
    QString partes = FiltroCadastro(QStringLiteral("B"), forn ? QStringLiteral("Fornecedores") : QStringLiteral("Clientes"));
    if (!partes.isEmpty() && !forn)
        partes += estadoClientes(QStringLiteral("B"));
    // InnerOuLeft makes B present in each variant, which the activity join below relies on.
    s += membro(Juncao::InnerOuLeft, partes,
                (forn ? QStringLiteral("FORNECEDORES B") : QStringLiteral("CLIENTES B")) +
                    QStringLiteral(" on (nf.CFCODIGO = B.CFCODIGO) "));
    if (v.atividade)
        s += QStringLiteral(" left join atividade ativ on (B.AT_CODIGO = ativ.AT_CODIGO) ");
    const QString produtos = FiltroCadastro(QStringLiteral("PROD"), QStringLiteral("Produtos"));
    // The type test is part of the ON. Under a left join, a product of the other type therefore
    // leaves the PROD columns null and does not drop the row.
    const QString juncaoProduto = QStringLiteral("produtos PROD on (") + v.produtoDaLinha +
                                  QStringLiteral(" = PROD.PR_REGISTRO) ") + tipoProduto();
    // A product filter forces an inner join. Otherwise PROD is joined only when the variant asks
    // for it or for the group, whose join needs PROD.GR_REGISTRO.
    if (!produtos.isEmpty())
        s += QStringLiteral(" inner join ") + juncaoProduto + produtos;
    else if (v.produto == Juncao::InnerOuLeft || v.grupoProduto)
        s += QStringLiteral(" left join ") + juncaoProduto;
    if (v.grupoProduto)
        s += QStringLiteral(" left join grupoproduto grupo on (PROD.GR_REGISTRO = grupo.GR_REGISTRO) ");
    return s;
}

// Fills the four grouping slots: the chosen groups first, in the order they were picked, then
// others in catalogue order. With a catalogue A, B, C, D, E and only B picked, the slots are B, A,
// C, D.
SlotsAgrupamento BillingDetailConditions::preencherSlots(const BillingDetailFilter& f)
{
    SlotsAgrupamento s;
    const auto encher = [&s](const TFiltro& t) {
        // Further groups are ignored once the four slots are full, which keeps the writes inside
        // the arrays.
        if (s.quantidade >= 4)
            return;
        s.nome[s.quantidade] = t.NomeGrupo;
        s.campoCodigo[s.quantidade] = t.CampoCodigo;
        s.campoDescricao[s.quantidade] = t.CampoDescricao;
        ++s.quantidade;
    };
    // Going through the names first keeps the user's order; a name the catalogue does not have is
    // skipped.
    for (const QString& nome : f.gruposSelecionados)
        for (const TFiltro& t : catalogoGrupos())
            if (t.NomeGrupo == nome)
                encher(t);
    // Copied before the fill because, with nothing picked, the loop below writes slot 0 itself.
    const QString primeiro = s.nome[0];
    for (const TFiltro& t : catalogoGrupos())
        if (t.NomeGrupo != primeiro)
            encher(t);
    return s;
}

// Reads the last column number of a GROUP BY style list and adds the increment: "1, 2, 5" with 2
// gives "7". An empty list counts as 0, so the increment itself comes back.
QString BillingDetailConditions::ProximoGrupo(const QString& lista, int incremento)
{
    const QStringList partes = lista.split(QRegularExpression(QStringLiteral("[,\\s]")), Qt::SkipEmptyParts);
    const QString ultimo = partes.isEmpty() ? QString() : partes.last().trimmed();
    if (ultimo.isEmpty())
        return QString::number(incremento);
    bool ok = false;
    const int n = ultimo.toInt(&ok);
    // A column name in last place cannot be counted on from, so it throws instead of returning a
    // wrong position. Earlier entries are not looked at.
    if (!ok)
        throw std::invalid_argument("ProximoGrupo: '" + ultimo.toStdString() + "' is not a column number");
    return QString::number(n + incremento);
}

}  // namespace kv::sales
