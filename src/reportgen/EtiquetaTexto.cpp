/*
 * Lays out client labels on a text page, supplies the rows of invoice labels, and keeps the text
 * templates in the database. For a text page, consultaEtiquetaTexto builds the query,
 * lerClientesEtiquetaTexto hands over one row at a time, and MontagemDasEtiquetas asks
 * lugarDaEtiqueta for the position, valorDoCampoEtiqueta for a field's text and ajustarAoCampo to
 * fit it. The column names C1 to C21 tie the query to the field codes. Invoice labels go another
 * way: lerEtiquetasDeNota returns rows and column names without laying anything out.
 */
#include "reportgen/EtiquetaTexto.h"

#include "common/DocumentNumbers.h"
#include "db/Connection.h"
#include "db/ReadOnlyQuery.h"
#include "db/Statement.h"
#include "db/UnitOfWork.h"
#include "reportgen/EscopoDasEmpresas.h"

#include <QDateTime>
#include <QSqlQuery>

#include <algorithm>
#include <vector>

namespace kv::reportgen {

RecusaDaEtiqueta::RecusaDaEtiqueta(const QString& mensagem) : std::runtime_error(mensagem.toStdString()) {}

const QList<CodigoDeCampoEtiqueta>& codigosDeCampoEtiqueta()
{
    // Templates store these codes in ED_FIELD, so changing one alters what saved templates print.
    // Codes up to 21 stand for the query column of the same number, C6 for code 6, except that
    // code 3 chooses between C3 and C4. Those from 101 on are worked out without the client.
    static const QList<CodigoDeCampoEtiqueta> codigos{
        {1, "REGISTRO", "CLIENTE"},        {3, "CNPJ / CPF", "CLIENTE"},      {6, "RAZÃO SOCIAL", "CLIENTE"},
        {5, "NOME FANTASIA", "CLIENTE"},   {13, "ENDEREÇO", "CLIENTE"},       {14, "BAIRRO", "CLIENTE"},
        {15, "CIDADE", "CLIENTE"},         {16, "ESTADO", "CLIENTE"},         {17, "CEP", "CLIENTE"},
        {18, "CONTATO", "CLIENTE"},        {19, "DEPARTAMENTO", "CLIENTE"},   {20, "NÚMERO", "NOTA FISCAL"},
        {21, "EMISSÃO", "NOTA FISCAL"},    {101, "SEQUENCIAL", "VARIÁVEIS"},  {102, "VARIÁVEL 1", "VARIÁVEIS"},
        {103, "VARIÁVEL 2", "VARIÁVEIS"},  {104, "VARIÁVEL 3", "VARIÁVEIS"},  {105, "VARIÁVEL 4", "VARIÁVEIS"},
        {106, "DIA", "VARIÁVEIS"},         {107, "MES", "VARIÁVEIS"},         {108, "ANO", "VARIÁVEIS"},
        {109, "MES/ANO", "VARIÁVEIS"},     {110, "DIA/MES/ANO", "VARIÁVEIS"},
    };
    return codigos;
}

QString legendaDoCampoEtiqueta(int codigo)
{
    for (const CodigoDeCampoEtiqueta& c : codigosDeCampoEtiqueta())
        if (c.codigo == codigo)
            return QString::fromUtf8(c.legenda) + QStringLiteral(" (") + QString::fromUtf8(c.grupo) +
                   QLatin1Char(')');
    return QStringLiteral("ERRO(%1). CONTATE O SUPORTE.").arg(codigo);
}

QString ajustarAoCampo(const QString& texto, int largura, int alinhamento)
{
    // A negative width counts as 0 and gives an empty text. A text that is too long loses its
    // start with alignment 2 and its end otherwise: "12345" at width 3 gives "345" or "123".
    largura = std::max(0, largura);
    if (texto.size() > largura)
        return alinhamento == 2 ? texto.right(largura) : texto.left(largura);
    QString s = texto;
    switch (alinhamento) {
    case 0:
    case 1:
        return s.leftJustified(largura, QLatin1Char(' '));
    // Centring adds one blank at a time, on the right when the length is even and on the left when
    // it is odd: "AB" at width 5 ends with one blank before it and two after.
    case 3:
        while (s.size() < largura)
            s = s.size() % 2 == 0 ? s + QLatin1Char(' ') : QLatin1Char(' ') + s;
        return s;
    default:
        return s.rightJustified(largura, QLatin1Char(' '));
    }
}

LugarDaEtiqueta lugarDaEtiqueta(const ModeloEtiquetaTexto& m, int n)
{
    // n counts from 1, and both p and m.mCol must be above 0, since they divide. With 6 labels a
    // page in 2 columns, label 9 is on page 1 (counted from 0), k is 3, e is 1 and linhaDaEtiqueta
    // is (3 + 2 - 1) / 2 = 2: second row, first column.
    const int p = m.etiquetasPorPagina();
    LugarDaEtiqueta l;
    l.pagina = (n - 1) / p;
    int k = n % p;
    // A remainder of 0 means the last label of the page: label 6 of 6 keeps k = 6 and, in 2
    // columns, gets e = 2 in the same way.
    if (k == 0)
        k = p;
    int e = k % m.mCol;
    if (e == 0)
        e = m.mCol;
    const int linhaDaEtiqueta = (k + m.mCol - e) / m.mCol;
    l.coluna = m.mEsq + 1 + (m.mCom + m.mVer) * (e - 1);
    l.linha = m.alturaDaPagina() * l.pagina + m.mSup + 1 + (m.mAlt + m.mHor) * (linhaDaEtiqueta - 1);
    return l;
}

namespace {

QString textoDaColuna(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) {
        const QDate d = v.toDate();
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    }
    return v.toString().trimmed();
}

}  // namespace

QString valorDoCampoEtiqueta(int codigo, const QVariantMap& cliente, const OpcoesEtiquetaTexto& opcoes,
                             int& sequencial)
{
    if (codigo >= 1 && codigo <= 21) {
        if ((codigo == 20 || codigo == 21) && !opcoes.comNota)
            return {};
        // A CL_TIPO of "1" takes C3 and formats it as a CNPJ; anything else, null included, takes
        // C4 as a CPF. This is why the query adds CL_TIPO to its columns.
        if (codigo == 3)
            return cliente.value(QStringLiteral("CL_TIPO")).toString().trimmed() == QLatin1String("1")
                       ? FormatarCnpjCpf(textoDaColuna(cliente.value(QStringLiteral("C3"))))
                       : FormatarCpf(textoDaColuna(cliente.value(QStringLiteral("C4"))));
        static const QStringList colunas = [] {
            QStringList l;
            for (int i = 0; i <= 21; ++i)
                l << QStringLiteral("C%1").arg(i);
            return l;
        }();
        return textoDaColuna(cliente.value(colunas[codigo])).toUpper();
    }
    switch (codigo) {
    case 101:
        // Each use advances the caller's counter, so a template with two such fields prints
        // consecutive numbers on one label.
        return QString::number(sequencial++);
    case 102:
    case 103:
    case 104:
    case 105:
        // Code 102 reads the first entry and 105 the fourth; a list that is too short gives an
        // empty text.
        return opcoes.variaveis.value(codigo - 102).toUpper();
    case 106:
        return opcoes.hoje.toString(QStringLiteral("dd"));
    case 107:
        return opcoes.hoje.toString(QStringLiteral("MM"));
    case 108:
        return opcoes.hoje.toString(QStringLiteral("yyyy"));
    case 109:
        return opcoes.hoje.toString(QStringLiteral("MM/yyyy"));
    case 110:
        return opcoes.hoje.toString(QStringLiteral("dd/MM/yyyy"));
    default:
        return {};
    }
}

namespace {

// The text page laid out one label at a time: `pular` blank labels, then
// one a client, in the order given.
class MontagemDasEtiquetas {
public:
    // m and opcoes are kept by reference and have to outlive the object.
    MontagemDasEtiquetas(const ModeloEtiquetaTexto& m, int pular, const OpcoesEtiquetaTexto& opcoes)
        : m_(m), opcoes_(opcoes)
    {
        // Checked before the first label because lugarDaEtiqueta divides by this number.
        if (m.etiquetasPorPagina() <= 0)
            throw RecusaDaEtiqueta(
                QStringLiteral("Nenhuma etiqueta por página: informe \"Etq.p/Pag.\" e as colunas."));
        if (pular < 0)
            throw RecusaDaEtiqueta(QStringLiteral("\"Pular etiquetas em branco\" não pode ser negativo."));
        branca_ = QString(std::max(0, m.larguraDaLinha()), QLatin1Char(' '));
        // Blank labels go through the same placement, so they use up positions on the page: with
        // pular 3 the first client gets label 4.
        for (int i = 0; i < pular; ++i)
            etiqueta(nullptr);
    }

    void etiqueta(const QVariantMap* cliente)
    {
        const LugarDaEtiqueta lugar = lugarDaEtiqueta(m_, ++n_);
        for (const CampoEtiquetaTexto& c : m_.campos) {
            const int linha = lugar.linha + c.top;
            // Lines are appended as needed, for a blank label too, so the text ends at the last
            // line a field has reached and is not filled up to the page height. A top of 0 is the
            // label's first line.
            while (linhas_.size() < linha)
                linhas_ << branca_;
            // Leaving before the value is worked out keeps a blank label from using up a
            // sequential number.
            if (!cliente)
                continue;
            const QString valor =
                ajustarAoCampo(valorDoCampoEtiqueta(c.field, *cliente, opcoes_, sequencial_), c.width, c.align);
            QString& l = linhas_[linha - 1];
            // lugar.coluna counts from 1 and the string from 0: column 34 with left 0 writes at
            // index 33.
            const int coluna = lugar.coluna + c.left - 1;
            if (l.size() < coluna + valor.size())
                l = l.leftJustified(coluna + int(valor.size()), QLatin1Char(' '));
            // The value has exactly the field's width, so an equal number of characters is
            // replaced and neighbouring labels on the line do not shift. Where fields overlap, the
            // later one in campos wins.
            l.replace(coluna, valor.size(), valor);
        }
    }

    QStringList linhas() const { return linhas_; }

private:
    const ModeloEtiquetaTexto& m_;
    const OpcoesEtiquetaTexto& opcoes_;
    QString branca_;
    QStringList linhas_;
    int sequencial_ = 0;
    int n_ = 0;
};

}  // namespace

QStringList paginaDeEtiquetas(const ModeloEtiquetaTexto& m, const QList<QVariantMap>& clientes, int pular,
                              const OpcoesEtiquetaTexto& opcoes)
{
    MontagemDasEtiquetas montagem(m, pular, opcoes);
    for (const QVariantMap& cliente : clientes)
        montagem.etiqueta(&cliente);
    return montagem.linhas();
}

QStringList paginaDeEtiquetas(const ModeloEtiquetaTexto& m, const FiltroEtiquetaTexto& f, int pular,
                              const OpcoesEtiquetaTexto& opcoes)
{
    // Building the layout first refuses an unusable template before the query runs. Rows then go
    // straight onto the page without being gathered in a list.
    MontagemDasEtiquetas montagem(m, pular, opcoes);
    lerClientesEtiquetaTexto(f, [&montagem](const QVariantMap& cliente) { montagem.etiqueta(&cliente); });
    return montagem.linhas();
}

namespace {

// CL_REDUZIDO's width: a bound longer than this can be bound to no
// parameter of the column.
constexpr int kLarguraDoReduzido = 5;

// A typed client code as the column keeps it: a number zero-padded to the
// width (extra leading zeros dropped first, "0000012" is 00012), any other
// text as typed.
QString codigoReduzidoDoFiltro(const QString& digitado)
{
    // The column is compared as text, where "9" sorts after "00012"; padded to "00009" it sorts
    // before. A number wider than the column, such as 1234567, is not cut, and one too large for
    // 64 bits stays as typed; faixaDoReduzido checks the length of both.
    const QString t = digitado.trimmed();
    bool numero = false;
    const qlonglong n = t.toLongLong(&numero);
    if (!numero || n < 0)
        return t;
    return QString::number(n).rightJustified(kLarguraDoReduzido, QLatin1Char('0'));
}

// The range of reduced codes. A bound longer than the column compares as the
// widest value: above every code, so as the final bound it limits nothing and
// as the initial one it leaves no client.
QStringList faixaDoReduzido(const QString& inicial, const QString& final, QVariantMap& valores)
{
    const QString de = codigoReduzidoDoFiltro(inicial);
    const QString ate = codigoReduzidoDoFiltro(final);
    if (de.size() > kLarguraDoReduzido)
        return {QStringLiteral("(1 = 0)")};
    QStringList onde{QStringLiteral("(C.CL_REDUZIDO >= :CLIENTE_INICIAL)")};
    valores.insert(QStringLiteral("CLIENTE_INICIAL"), de);
    if (ate.size() <= kLarguraDoReduzido) {
        onde << QStringLiteral("(C.CL_REDUZIDO <= :CLIENTE_FINAL)");
        valores.insert(QStringLiteral("CLIENTE_FINAL"), ate);
    }
    return onde;
}

// "select " must stay in lower case with its blank, because amostraDaEtiquetaDeNota finds it by
// text, and the closing blank is needed because "where " is appended directly.
const QString kColunasDaEtiquetaDeNota = QStringLiteral(
    "select a.nf_numero, b.cl_razao, b.cl_endereco, b.cl_numero, b.cl_complemento, b.cl_bairro, b.cl_cidade, "
    "b.cl_est, b.cl_cep, a.nf_espesie1 from notasaida a inner join clientes b on (a.cfcodigo = b.cfcodigo and "
    "a.cecodemp = b.cecodemp) ");

// The invoice label query's conditions kept to the user's companies (the
// client is joined on the invoice's company).
QString empresasDaEtiquetaDeNota()
{
    // The alias has to match the one in kColunasDaEtiquetaDeNota. With its trailing "and" the
    // result can be put straight before the next condition, and for an unrestricted user it adds
    // nothing.
    const QString e = EscopoDasEmpresas().condicao(QStringLiteral("NOTASAIDA"), QStringLiteral("a"));
    return e.isEmpty() ? QString() : QStringLiteral("(") + e + QStringLiteral(") and ");
}

LinhasDeEtiquetaDeNota lerEtiquetasDeNota(const QString& connectionName, const QString& sql,
                                          const QVariantMap& valores, const QStringList& variaveis, int pular)
{
    db::ReadOnlyQuery q(sql, valores, connectionName);
    q.open();
    LinhasDeEtiquetaDeNota r;
    for (int i = 0; i < q.fieldCount(); ++i)
        r.colunas << q.fieldName(i).toUpper();
    for (int i = 1; i <= 4; ++i)
        r.colunas << QStringLiteral("Variavel%1").arg(i);
    for (int i = 0; i < pular; ++i)
        r.linhas << QVariantMap{};
    while (q.next()) {
        QVariantMap linha;
        for (int i = 0; i < q.fieldCount(); ++i)
            linha.insert(r.colunas[i], q.row().value(i));
        for (int i = 0; i < 4; ++i)
            linha.insert(QStringLiteral("Variavel%1").arg(i + 1), variaveis.value(i));
        r.linhas << linha;
    }
    return r;
}

}  // namespace

LinhasDeEtiquetaDeNota linhasDaEtiquetaDeNota(const QString& connectionName, const QString& empresa, int notaInicial,
                                              int notaFinal, const QStringList& variaveis, int pular)
{
    // The company asked for and the user's companies are both required, so asking for a company
    // outside the user's yields no rows. A negative pular counts as 0 here, while
    // MontagemDasEtiquetas refuses it.
    return lerEtiquetasDeNota(connectionName,
                              kColunasDaEtiquetaDeNota +
                                  QStringLiteral("where ") + empresasDaEtiquetaDeNota() +
                                  QStringLiteral("a.nf_numero between :NOTA_INICIAL and :NOTA_FINAL and "
                                                 "a.nf_tipo_cli_for = 'C' and a.cecodemp = :EMPRESA "
                                                 "order by a.nf_numero"),
                              {{"NOTA_INICIAL", notaInicial}, {"NOTA_FINAL", notaFinal}, {"EMPRESA", empresa}},
                              variaveis, std::max(0, pular));
}

LinhasDeEtiquetaDeNota amostraDaEtiquetaDeNota(const QString& connectionName, const QString& empresa,
                                               const QStringList& variaveis)
{
    QString sql = kColunasDaEtiquetaDeNota;
    sql.replace(QStringLiteral("select "), QStringLiteral("select first 10 "));
    return lerEtiquetasDeNota(connectionName,
                              sql + QStringLiteral("where ") + empresasDaEtiquetaDeNota() +
                                  QStringLiteral("a.nf_numero <= 100 and a.nf_tipo_cli_for = 'C' and "
                                                   "a.cecodemp = :EMPRESA order by a.nf_numero"),
                              {{"EMPRESA", empresa}}, variaveis, 0);
}

ConsultaEtiquetaTexto consultaEtiquetaTexto(const FiltroEtiquetaTexto& f)
{
    ConsultaEtiquetaTexto c;
    // The aliases are the field codes, so a column moved to another number changes what templates
    // print. COALESCE keeps a missing number or complement from turning the whole joined address
    // null.
    QString colunas = QStringLiteral(
        "SELECT C.CFCODIGO AS C1, C.CL_REDUZIDO AS C2, C.CL_CNPJ AS C3, C.CL_CPF AS C4, C.CL_FANTASIA AS C5, "
        "C.CL_RAZAO AS C6, C.CL_CIDADE AS C7, C.CL_EST AS C8, C.CL_PAIS AS C9, "
        "TRIM(COALESCE(C.CL_ENDERECO, '') || ' ' || COALESCE(C.CL_NUMERO, '') || ' ' || "
        "COALESCE(C.CL_COMPLEMENTO, '')) AS C10, C.CL_BAIRRO AS C11, C.CL_CEP AS C12, "
        "TRIM(COALESCE(G.CG_ENDERECO, '') || ' ' || COALESCE(G.CG_NUMERO, '') || ' ' || "
        "COALESCE(G.CG_COMPLEMENTO, '')) AS C13, G.CG_BAIRRO AS C14, G.CG_CIDADE AS C15, G.CG_ESTADO AS C16, "
        "G.CG_CEP AS C17, G.CG_CONTATO AS C18, G.CG_DEPARTAMENTO AS C19");
    QString de;
    // The invoice drives the query here, so a client with three invoices in the range gets three
    // labels. Though the client is left-joined, the conditions on C below drop an invoice without
    // one.
    if (f.comNota) {
        colunas += QStringLiteral(", N.NF_NUMERO AS C20, N.NF_DTAEMISSAO AS C21");
        de = QStringLiteral(" FROM NOTASAIDA N LEFT JOIN CLIENTES C ON (C.CFCODIGO = N.CFCODIGO) "
                            "LEFT JOIN CLI_EDENTREGA G ON (G.CG_REGISTRO = C.CG_REGISTRO)");
    } else {
        de = QStringLiteral(" FROM CLIENTES C LEFT JOIN CLI_EDENTREGA G ON (G.CG_REGISTRO = C.CG_REGISTRO)");
    }
    QStringList onde;
    if (!f.empresa.trimmed().isEmpty()) {
        onde << QStringLiteral("(C.CECODEMP = :EMPRESA)");
        c.valores.insert(QStringLiteral("EMPRESA"), f.empresa.trimmed());
    }
    // Fills the map along with the list and returns at least one condition, so the WHERE below is
    // never left bare.
    onde << faixaDoReduzido(f.clienteInicial, f.clienteFinal, c.valores);
    if (f.comNota) {
        onde << QStringLiteral("(N.NF_NUMERO BETWEEN :NOTA_INICIAL AND :NOTA_FINAL)");
        c.valores.insert(QStringLiteral("NOTA_INICIAL"), f.notaInicial);
        c.valores.insert(QStringLiteral("NOTA_FINAL"), f.notaFinal);
    }
    // Each table kept to the user's companies: the client strictly, its
    // delivery address and invoice as they join.
    const EscopoDasEmpresas escopo;
    // A strict condition on G would undo the left join and drop clients that have no delivery
    // address.
    for (const QString& e : {escopo.condicao(QStringLiteral("CLIENTES"), QStringLiteral("C")),
                             escopo.condicaoDaJuncao(QStringLiteral("CLI_EDENTREGA"), QStringLiteral("G")),
                             f.comNota ? escopo.condicao(QStringLiteral("NOTASAIDA"), QStringLiteral("N")) : QString()})
        if (!e.isEmpty())
            onde << QLatin1Char('(') + e + QLatin1Char(')');
    c.sql = colunas + QStringLiteral(", C.CECODEMP, C.CL_TIPO") + de + QStringLiteral(" WHERE ") +
            onde.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY C.CECODEMP, C.CL_REDUZIDO") +
            (f.comNota ? QStringLiteral(", N.NF_NUMERO") : QString());
    return c;
}

void lerClientesEtiquetaTexto(const FiltroEtiquetaTexto& f, const std::function<void(const QVariantMap&)>& cliente)
{
    const ConsultaEtiquetaTexto c = consultaEtiquetaTexto(f);
    db::ReadOnlyQuery q(c.sql, c.valores);
    q.open();
    QStringList nomes;
    for (int i = 0; i < q.fieldCount(); ++i)
        nomes << q.fieldName(i).toUpper();
    // The columns in the map's own order, each name once (the last column of
    // a name holds it). One map holds the names; each row's values are
    // written into it in that order: the names are neither compared nor
    // placed again for each row, and a row kept by the reader is copied
    // only then.
    std::vector<int> ordem;
    // With the names A, B, A the positions kept are 1 and 2.
    for (int i = 0; i < nomes.size(); ++i)
        if (nomes.lastIndexOf(nomes[i]) == i)
            ordem.push_back(i);
    // This must be the map's own order, since the values are written by walking the map and ordem
    // in step; as text, C10 comes before C2.
    std::sort(ordem.begin(), ordem.end(), [&](int a, int b) { return nomes[a] < nomes[b]; });
    QVariantMap r;
    for (const int i : ordem)
        r.insert(r.cend(), nomes[i], QVariant());
    while (q.next()) {
        const QVariantList& valores = q.row();
        auto valor = r.begin();  // a copy of its own when the last row was kept
        for (const int i : ordem) {
            *valor = valores.value(i);
            ++valor;
        }
        // The row is lent for the call: the next one overwrites it, so a receiver that needs it
        // later has to take a copy.
        cliente(r);
    }
}

QList<QVariantMap> clientesEtiquetaTexto(const FiltroEtiquetaTexto& f)
{
    QList<QVariantMap> linhas;
    lerClientesEtiquetaTexto(f, [&linhas](const QVariantMap& r) { linhas << r; });
    return linhas;
}

namespace {

db::ParameterLookup valoresDaEtiquetaTexto(const QVariantMap& valores)
{
    // The lookup refers to the caller's map, which has to live until the statement has run. Names
    // are upper-cased before the search, so the map's keys must be written in upper case.
    return [&valores](const QString& nome) -> std::optional<QVariant> {
        const auto it = valores.constFind(nome.toUpper());
        if (it == valores.constEnd())
            return std::nullopt;
        return *it;
    };
}

}  // namespace

QStringList ModelosEtiquetaTexto::nomes()
{
    QSqlQuery q = db::executeStatement(db::connection(), QStringLiteral("select ET_NOME from ETIQUETA_MESTRE order by ET_NOME"));
    QStringList lista;
    while (db::nextRow(q))
        lista << q.value(0).toString().trimmed();
    return lista;
}

std::optional<ModeloEtiquetaTexto> ModelosEtiquetaTexto::carregar(const QString& nome)
{
    const QVariantMap v{{"N", nome.trimmed().toUpper()}};
    QSqlQuery q = db::executeStatement(
        db::connection(),
        QStringLiteral("select ET_REGISTRO, ET_NOME, ET_M_SUP, ET_M_INF, ET_M_ESQ, ET_M_LIN, ET_M_COL, ET_M_VER, "
                       "ET_M_HOR, ET_M_ALT, ET_M_COM from ETIQUETA_MESTRE where ET_NOME = :N"),
        valoresDaEtiquetaTexto(v));
    if (!db::nextRow(q))
        return std::nullopt;
    ModeloEtiquetaTexto m;
    m.registro = q.value(0).toInt();
    m.nome = q.value(1).toString().trimmed();
    // The order must follow the select list from its third column on, and the loop's 9 is the
    // number of targets.
    int* tamanhos[] = {&m.mSup, &m.mInf, &m.mEsq, &m.mLin, &m.mCol, &m.mVer, &m.mHor, &m.mAlt, &m.mCom};
    for (int i = 0; i < 9; ++i)
        *tamanhos[i] = q.value(2 + i).toInt();
    const QVariantMap chave{{"R", m.registro}};
    QSqlQuery d = db::executeStatement(db::connection(),
                                       QStringLiteral("select ED_LEFT, ED_TOP, ED_WIDTH, ED_FIELD, ED_ALIGN from "
                                                      "ETIQUETA_DETALHE where FK_ET_REGISTRO = :R order by ED_ORDEM"),
                                       valoresDaEtiquetaTexto(chave));
    while (db::nextRow(d)) {
        CampoEtiquetaTexto c;
        c.left = d.value(0).toInt();
        c.top = d.value(1).toInt();
        c.width = d.value(2).toInt();
        c.field = d.value(3).toInt();
        c.align = d.value(4).toInt() == 0 ? 1 : d.value(4).toInt();
        m.campos << c;
    }
    return m;
}

int ModelosEtiquetaTexto::gravar(const ModeloEtiquetaTexto& m)
{
    const QString nome = m.nome.trimmed().toUpper();
    if (nome.isEmpty())
        throw RecusaDaEtiqueta(QStringLiteral("Informe o nome do modelo."));
    db::UnitOfWork work;
    const auto exec = [&work](const QString& sql, const QVariantMap& v) {
        return db::executeStatement(work.database(), sql, valoresDaEtiquetaTexto(v));
    };
    // The template's own row is left out, so that saving it under its present name is not refused.
    QSqlQuery outro = exec(QStringLiteral("select first 1 ET_REGISTRO from ETIQUETA_MESTRE where ET_NOME = :N and "
                                          "ET_REGISTRO <> :R"),
                           {{"N", nome}, {"R", m.registro}});
    if (db::nextRow(outro))
        throw RecusaDaEtiqueta(QStringLiteral("Já existe um modelo de etiqueta com o nome \"%1\".").arg(nome));
    int registro = m.registro;
    // A number of 0 marks a new template. It first gets a number and a bare row, and the update
    // below then fills in the measures for new and existing templates alike.
    if (registro == 0) {
        QSqlQuery id = exec(QStringLiteral("select ID from SP_GEN_ETIQUETA_MESTRE_ID"), {});
        db::nextRow(id);
        registro = id.value(0).toInt();
        exec(QStringLiteral("insert into ETIQUETA_MESTRE (ET_REGISTRO, ET_NOME) values (:R, :N)"),
             {{"R", registro}, {"N", nome}});
    }
    exec(QStringLiteral("update ETIQUETA_MESTRE set ET_NOME = :N, ET_M_SUP = :SUP, ET_M_INF = :INF, ET_M_ESQ = :ESQ, "
                        "ET_M_LIN = :LIN, ET_M_COL = :COL, ET_M_VER = :VER, ET_M_HOR = :HOR, ET_M_ALT = :ALT, "
                        "ET_M_COM = :COM where ET_REGISTRO = :R"),
         {{"N", nome},
          {"SUP", m.mSup},
          {"INF", m.mInf},
          {"ESQ", m.mEsq},
          {"LIN", m.mLin},
          {"COL", m.mCol},
          {"VER", m.mVer},
          {"HOR", m.mHor},
          {"ALT", m.mAlt},
          {"COM", m.mCom},
          {"R", registro}});
    // The fields are replaced as a whole, with ED_ORDEM counted from 1 in list order, so removed
    // ones need no tracking. They get new ED_REGISTRO numbers on each save.
    exec(QStringLiteral("delete from ETIQUETA_DETALHE where FK_ET_REGISTRO = :R"), {{"R", registro}});
    int ordem = 0;
    for (const CampoEtiquetaTexto& c : m.campos) {
        QSqlQuery id = exec(QStringLiteral("select ID from SP_GEN_ETIQUETA_DETALHE_ID"), {});
        db::nextRow(id);
        exec(QStringLiteral("insert into ETIQUETA_DETALHE (ED_REGISTRO, FK_ET_REGISTRO, ED_ORDEM, ED_LEFT, ED_TOP, "
                            "ED_WIDTH, ED_FIELD, ED_ALIGN) values (:ID, :R, :O, :L, :T, :W, :F, :A)"),
             {{"ID", id.value(0).toInt()},
              {"R", registro},
              {"O", ++ordem},
              {"L", c.left},
              {"T", c.top},
              {"W", c.width},
              {"F", c.field},
              {"A", c.align}});
    }
    work.commit();
    // m itself still holds 0 for a new template: the caller has to take over this number, or the
    // next save is refused because the name already exists.
    return registro;
}

void ModelosEtiquetaTexto::excluir(int registro)
{
    db::UnitOfWork work;
    const QVariantMap v{{"R", registro}};
    db::executeStatement(work.database(), QStringLiteral("delete from ETIQUETA_MESTRE where ET_REGISTRO = :R"),
                         valoresDaEtiquetaTexto(v));
    work.commit();
}

}  // namespace kv::reportgen
