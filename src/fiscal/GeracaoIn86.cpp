/*
 * Writes two fixed-width text files, one from the titles of a period and one from the suppliers
 * behind them. Both generators share the same filter, read their whole selection into memory, and
 * only then create the output and pass it row by row through a positional record table. The result
 * struct travels through them by reference: it brings in the target path and takes back the line
 * count. Each generator runs under its own try, so an error in one becomes text in the result and
 * does not stop the other.
 */
#include "fiscal/GeracaoIn86.h"
#include "fiscal/SelecaoTextoFiscal.h"

#include "common/Formatting.h"
#include "db/ReadOnlyQuery.h"

#include <QDir>
#include <QFileInfo>

namespace kv::fiscal {

// Each entry gives a field's one-based start and its width, and the fields join without gaps: 29 +
// 14 = 43 starts the next one, and 167 + 12 - 1 = 178 is the line length given last. Changing a
// width means moving every later start and that total. The value list in gerar421 follows this
// order.
const RegistroPosicional& Registro421()
{
    static const RegistroPosicional r(QStringLiteral("421"),
                                      {{"NumConta", 1, 28, TipoCampo::Texto},
                                       {"CNPJ", 29, 14, TipoCampo::Texto},
                                       {"DataOperacao", 43, 8, TipoCampo::Data},
                                       {"historico", 51, 50, TipoCampo::Texto},
                                       {"ValorOperacao", 101, 17, TipoCampo::Valor},
                                       {"TipoOper", 118, 1, TipoCampo::Texto},
                                       {"TipoDocto", 119, 3, TipoCampo::Texto},
                                       {"NumDocto", 122, 12, TipoCampo::Texto},
                                       {"ValorOriginal", 134, 17, TipoCampo::Valor},
                                       {"DataEmissao", 151, 8, TipoCampo::Data},
                                       {"DataVencto", 159, 8, TipoCampo::Data},
                                       {"NumArquivamento", 167, 12, TipoCampo::Texto}},
                                      178);
    return r;
}

// Same layout rule as record 421: 257 + 8 - 1 = 264 closes the line. CNPJ and Cnpj are two
// separate fields, and gerar491 puts the same document in both.
const RegistroPosicional& Registro491()
{
    static const RegistroPosicional r(QStringLiteral("491"),
                                      {{"DataCadastro", 1, 8, TipoCampo::Data},
                                       {"CNPJ", 9, 14, TipoCampo::Texto},
                                       {"Cnpj", 23, 14, TipoCampo::Texto},
                                       {"Incr_Est", 37, 14, TipoCampo::Texto},
                                       {"Incr_Munic", 51, 14, TipoCampo::Texto},
                                       {"RazaoSocial", 65, 70, TipoCampo::Texto},
                                       {"Endereco", 135, 60, TipoCampo::Texto},
                                       {"Bairro", 195, 20, TipoCampo::Texto},
                                       {"Municipio", 215, 20, TipoCampo::Texto},
                                       {"UF", 235, 2, TipoCampo::Texto},
                                       {"Pais", 237, 20, TipoCampo::Texto},
                                       {"Cep", 257, 8, TipoCampo::Texto}},
                                      264);
    return r;
}

QString NomeArquivoIn86(const QString& pasta, const QString& nomeArquivo, const QString& registro)
{
    // Backslashes become slashes first, because QFileInfo splits on them only on Windows. A typed
    // D:\saida\jan.v2.txt leaves "jan", which becomes "jan_421.txt" for record 421.
    QString base = QFileInfo(QString(nomeArquivo).replace('\\', '/')).fileName();
    if (const int ponto = int(base.indexOf('.')); ponto >= 0)
        base = base.left(ponto);
    QString p = pasta;
    if (!p.endsWith('/') && !p.endsWith('\\'))
        p += '/';
    return p + base + "_" + registro + ".txt";
}

namespace {

// The period and the companies, every value bound.
QString filtroIn86(const PedidoIn86& pedido, QVariantMap& valores)
{
    valores["INICIO"] = pedido.inicio;
    valores["FIM"] = pedido.fim;
    // Only generated marker names enter the SQL text, while the codes travel in the map: two
    // companies give "in(:EMP0,:EMP1)".
    QStringList marcas;
    for (int i = 0; i < pedido.empresas.size(); ++i) {
        const QString nome = QString("EMP%1").arg(i);
        valores[nome] = pedido.empresas[i].left(4);
        marcas << ":" + nome;
    }
    // An empty list would produce "in()", which is not valid SQL, so one marker is bound even
    // then.
    if (marcas.isEmpty()) {
        valores["EMP0"] = QString();
        marcas << ":EMP0";
    }
    return "where t.ti_dtaEmissao between :INICIO and :FIM\nand t.Cecodemp in(" + marcas.join(',') + ")\n";
}

// The CNPJ or CPF as the files carry it: trimmed, its last 14 when longer.
QString documentoIn86(const QVariant& v)
{
    // Keeps the right end, so a 15-character document loses its first character and fits the
    // 14-wide field.
    const QString d = v.toString().trimmed();
    return d.size() > 14 ? d.right(14) : d;
}

QString progressoIn86(int linha, int linhas)
{
    return QString("Processando %1 de %2 do Arq. Clientes/Fornecedores")
        .arg(linha, 6, 10, QChar('0'))
        .arg(linhas, 6, 10, QChar('0'));
}

// Reading everything first gives the total that the progress text needs, and a select that fails
// throws before the caller has created its file.
QList<QVariantList> lerLinhas(const QString& sql, const QVariantMap& valores)
{
    db::ReadOnlyQuery q(sql, valores);
    q.open();
    QList<QVariantList> linhas;
    while (q.next())
        linhas.append(q.row());
    return linhas;
}

// Joins the parts that are not null (a null one no longer blanks the rest).
QString juntar(const QVariantList& partes, const QString& separador)
{
    // Only null parts are dropped. An empty but non-null part still brings its separator: "Rua A"
    // and "" joined by "," give "Rua A,".
    QStringList out;
    for (const QVariant& p : partes)
        if (!p.isNull())
            out << p.toString();
    return out.join(separador);
}

void gerar421(const PedidoIn86& pedido, ResultadoIn86& r)
{
    QVariantMap valores;
    // filtroIn86 fills valores while this text is being built, so the select has to be complete
    // before lerLinhas receives the map. The loop below reads the columns by position, l[0] to
    // l[12], so a column added in the middle shifts the ones after it.
    const QString sql =
        "select c.pl_cta, coalesce(c.fo_cnpj, c.fo_cpf), t.ti_dtaemissao, t.ti_observacao1, t.ti_observacao2,\n"
        "t.ti_observacao3, t.ti_observacao4, t.ti_VlrTitulo, t.ti_vlrdesconto, t.ti_duplicata, t.ti_VlrOriginal,\n"
        "t.ti_dtavencimento, t.ti_registro\n"
        "from fortitulos t\njoin fornecedores c on (t.cfcodigo=c.cfcodigo)\n" +
        filtroIn86(pedido, valores) + "order by t.ti_registro";
    const QList<QVariantList> linhas = lerLinhas(sql, valores);
    TGeraArquivo gerador;
    auto arquivo = CriarArquivo(r.arquivo421);
    int n = 0;
    for (const QVariantList& l : linhas) {
        ++n;
        const QString documento = documentoIn86(l[1]);
        // A title whose supplier has no document writes no line but still advances the progress,
        // so linhas421 can be lower than the number of rows read.
        if (!documento.isEmpty()) {
            const Decimal titulo = ValorDecimal(l[7]);
            const Decimal desconto = ValorDecimal(l[8]);
            try {
                // The operation value is the title less its discount: 100.00 with 5.00 off is
                // written as 95.00. The four observations run together without a separator, and
                // the issue date l[2] fills both the operation and the emission date.
                Registro421().Gravar(gerador, *arquivo,
                                     {l[0], documento, l[2], juntar({l[3], l[4], l[5], l[6]}, {}),
                                      QVariant::fromValue(titulo - desconto), "P", "Pag", l[9],
                                      DecimalDoValor(l[10]),
                                      l[2], l[11], l[12]});
            } catch (const ErroCampoArquivo& e) {
                // Adds the title's key to the field error. The throw leaves before Concluir, and
                // GerarIn86 turns it into erro421.
                throw ErroCampoArquivo(QString("Título %1: %2").arg(l[12].toString(), e.mensagem()));
            }
        }
        if (pedido.progresso)
            pedido.progresso(progressoIn86(n, int(linhas.size())), n, int(linhas.size()));
    }
    arquivo->Concluir();
    r.linhas421 = arquivo->linhas();
}

void gerar491(const PedidoIn86& pedido, ResultadoIn86& r)
{
    QVariantMap valores;
    // A supplier with several titles in the period comes back once, because distinct works on the
    // supplier columns alone. Two registrations with the same document stay two rows if any other
    // selected column differs. "order by 2" is the document column.
    const QString sql =
        "select distinct c.FO_DATACAD, coalesce(c.fo_cnpj, c.fo_cpf) as CNPJ, c.FO_INSC, c.FO_CCM, c.FO_RAZAO,\n"
        "c.FO_ENDERECO, c.FO_NUMERO, c.FO_BAIRRO, c.FO_CIDADE, c.FO_EST, c.FO_PAIS, c.FO_CEP\n"
        "from fortitulos t\njoin fornecedores c on (t.cfcodigo=c.cfcodigo)\n" +
        filtroIn86(pedido, valores) + "order by 2";
    const QList<QVariantList> linhas = lerLinhas(sql, valores);
    TGeraArquivo gerador;
    auto arquivo = CriarArquivo(r.arquivo491);
    int n = 0;
    for (const QVariantList& l : linhas) {
        ++n;
        const QString documento = documentoIn86(l[1]);
        if (!documento.isEmpty()) {
            try {
                // Address, district and city are cut here to the widths of record 491 (60, 20 and
                // 20). The street and its number are joined by a comma before the cut, so a long
                // street can push the number out.
                Registro491().Gravar(gerador, *arquivo,
                                     {l[0], documento, documento, SomenteNumeros(l[2].toString()),
                                      SomenteNumeros(l[3].toString()), l[4],
                                      juntar({l[5], l[6]}, ",").trimmed().left(60),
                                      l[7].toString().trimmed().left(20), l[8].toString().trimmed().left(20), l[9],
                                      l[10], l[11]});
            } catch (const ErroCampoArquivo& e) {
                throw ErroCampoArquivo(QString("Fornecedor %1: %2").arg(documento, e.mensagem()));
            }
        }
        if (pedido.progresso)
            pedido.progresso(progressoIn86(n, int(linhas.size())), n, int(linhas.size()));
        // Asked after the row has been written, and the break still reaches Concluir: a cancelled
        // run leaves a finished, shorter file and counts as generated.
        if (pedido.cancelar && pedido.cancelar())
            break;
    }
    arquivo->Concluir();
    r.linhas491 = arquivo->linhas();
}

QString mensagemDe(const std::exception& e)
{
    // The pointer form of dynamic_cast gives null for other exception types, which then fall back
    // to what() read as UTF-8.
    if (const auto* c = dynamic_cast<const ErroCampoArquivo*>(&e))
        return c->mensagem();
    return QString::fromUtf8(e.what());
}

}  // namespace

ResultadoIn86 GerarIn86(const PedidoIn86& pedido)
{
    ResultadoIn86 r;
    // Both paths are set before any work, since the generators open the file named in the result;
    // they are also there for the caller when a generation fails.
    r.arquivo421 = NomeArquivoIn86(pedido.pasta, pedido.nomeArquivo, "421");
    r.arquivo491 = NomeArquivoIn86(pedido.pasta, pedido.nomeArquivo, "491");
    try {
        gerar421(pedido, r);
        // Reached only when gerar421 returned normally. On an error the flag stays false and
        // linhas421 stays 0, because the count is assigned as the generator's last step.
        r.gerou421 = true;
    } catch (const std::exception& e) {
        r.erro421 = mensagemDe(e);
    }
    try {
        gerar491(pedido, r);
        r.gerou491 = true;
    } catch (const std::exception& e) {
        r.erro491 = mensagemDe(e);
    }
    return r;
}

}  // namespace kv::fiscal
