/*
 * Walks the lines once, in file order, and stops at the first problem, which leaves either as a
 * failure inside the result or as a thrown ErroImportacaoNF. Each line goes through its own field
 * check, then the column widths, then the order table, and only then the lookups of its type, so
 * those lookups work on a record already known to have enough fields. The previous type, the
 * issuing company, the sellers given so far and the open header's line are carried from line to
 * line. After the loop they tell whether the file stopped at a legal point.
 */
#include "dataexchange/ChecagemArquivoNF.h"

#include "common/FirstValue.h"
#include "dataexchange/MigracaoArquivos.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <iterator>

namespace kv::dataexchange {

namespace {

// The record types that may come before each type (0: the file's start).
const QHash<int, QSet<int>>& anterioresPermitidos()
{
    // A type found in its own set may repeat: 21, 22, 31 and 33 do, while 20, 30, 32 and 40 do
    // not. As 0 stands only in the set of 10, the file must open with a 10 and cannot hold a
    // second one. As 30 follows only 20, 21 or 22, each invoice needs a client record of its own.
    // The sequence 10, 20, 22, 30, 31, 31, 32, 33, 90 passes.
    static const QHash<int, QSet<int>> p = {
        {10, {0}},
        {20, {10, 32, 33, 40}},
        {21, {20, 21, 22}},
        {22, {20, 21, 22}},
        {30, {20, 21, 22}},
        {31, {30, 31}},
        {32, {30, 31}},
        {33, {32, 33}},
        {40, {32, 33}},
        {90, {10, 32, 33, 40}},
    };
    return p;
}

// Never returns, so the caller may go on as if the order held. The position shown is 0 because the
// record type itself is what is out of place. A 31 straight after a 20 reads "o tipo 31 não pode
// vir depois do tipo 20".
[[noreturn]] void foraDeOrdem(const LinhaImportacaoNF& l, int anterior)
{
    const QString depois = anterior == 0 ? QString::fromUtf8("no início do arquivo")
                                         : QString::fromUtf8("depois do tipo %1").arg(anterior);
    throw ErroImportacaoNF(QString::fromUtf8("Registro fora de ordem: o tipo %1 não pode vir %2. ")
                               .arg(l.tipo())
                               .arg(depois) +
                           DescreverPosicaoNF({l.numero, l.tipo(), 0, QStringLiteral("Tipo de registro")}));
}

// Whether a registry has a row with that code; each code asked once.
class Existencia {
public:
    // The SQL must take the code in a parameter named C, the only one that tem fills.
    explicit Existencia(QString sql) : sql_(std::move(sql)) {}
    bool tem(const QString& codigo)
    {
        // Absent codes are kept as well as present ones, so a code repeated on many headers costs
        // one query whichever the answer is.
        const auto it = vistos_.constFind(codigo);
        if (it != vistos_.constEnd())
            return *it;
        // The SQL given selects the constant 1, so no column content matters: a valid value is
        // taken to mean that a row was found.
        const bool existe = firstValue(sql_, {{QStringLiteral("C"), codigo}}).isValid();
        vistos_.insert(codigo, existe);
        return existe;
    }

private:
    QString sql_;
    QHash<QString, bool> vistos_;
};

// The text fields the import stores as they are, by record and field, with
// the position and name the messages give them and the column each goes
// into: a value wider than its column is refused at its own line, before
// anything is written, instead of failing in the database at the line
// where its invoice is written.
struct LarguraCampoNF {
    int tipo;
    // Index into the split line, where field 0 is the record type.
    int campo;
    // Used in messages only and not always equal to campo: in records 20 and 21 it is one higher,
    // as with Nome, field 3 at position 4.
    int posicao;
    // UTF-8, since names such as "Endereço" have accents; the table and column names are plain
    // ASCII.
    const char* nome;
    const char* tabela;
    const char* coluna;
};
// A field stored in two tables has a row for each, so the narrower column decides: the product
// code of a 31 must fit both IT_PRODUTO and PR_CHAVE01. A new row needs no other change, because
// the width cache takes its size from these arrays.
const LarguraCampoNF kLarguras[] = {
    {20, 3, 4, "Nome", "CLIENTES", "CL_RAZAO"},
    {20, 5, 6, "Fantasia", "CLIENTES", "CL_FANTASIA"},
    {20, 6, 7, "Endereço", "CLIENTES", "CL_ENDERECO"},
    {20, 7, 8, "Número", "CLIENTES", "CL_NUMERO"},
    {20, 8, 9, "Complemento", "CLIENTES", "CL_COMPLEMENTO"},
    {20, 9, 10, "Bairro", "CLIENTES", "CL_BAIRRO"},
    {20, 10, 11, "Cidade", "CLIENTES", "CL_CIDADE"},
    {20, 12, 13, "UF", "CLIENTES", "CL_EST"},
    {20, 13, 14, "CEP", "CLIENTES", "CL_CEP"},
    {20, 14, 15, "País", "CLIENTES", "CL_PAIS"},
    {20, 15, 16, "Fone1", "CLIENTES", "CL_TEL1"},
    {20, 16, 17, "Fone2", "CLIENTES", "CL_TEL2"},
    {20, 17, 18, "Fax", "CLIENTES", "CL_FAX"},
    {20, 18, 19, "IE", "CLIENTES", "CL_INSC"},
    {20, 19, 20, "IEST", "CLIENTES", "CL_SUBSTRIB"},
    {20, 21, 22, "SUFRAMA", "CLIENTES", "CL_SUFRAMA"},
    {20, 22, 23, "E-mail", "CLIENTES", "CL_EMAIL_NEW"},
    {21, 2, 3, "EntregaEndereço", "CLI_EDENTREGA", "CG_ENDERECO"},
    {21, 3, 4, "EntregaNúmero", "CLI_EDENTREGA", "CG_NUMERO"},
    {21, 4, 5, "EntregaCompl", "CLI_EDENTREGA", "CG_COMPLEMENTO"},
    {21, 5, 6, "EntregaBairro", "CLI_EDENTREGA", "CG_BAIRRO"},
    {21, 6, 7, "EntregaMunicipio", "CLI_EDENTREGA", "CG_CIDADE"},
    {21, 7, 8, "EntregaUF", "CLI_EDENTREGA", "CG_ESTADO"},
    {22, 2, 2, "Nome", "VENDEDORES", "VE_DESCRICAO"},
    {22, 3, 3, "CPF", "VENDEDORES", "VE_CPF"},
    {30, 3, 3, "Série", "NOTASAIDA", "NF_SERIE"},
    {30, 12, 12, "ANTT", "NOTASAIDA", "ANTT"},
    {30, 13, 13, "Município", "NOTASAIDA", "NF_VEICMUNICIPIO"},
    {30, 14, 14, "UF", "NOTASAIDA", "NF_VEICULOUF"},
    {30, 15, 15, "Placa", "NOTASAIDA", "NF_PLACA"},
    {30, 17, 17, "Espécie", "NOTASAIDA", "NF_ESPESIE1"},
    {30, 18, 18, "Marca", "NOTASAIDA", "NF_MARCA1"},
    {30, 19, 19, "Número", "NOTASAIDA", "NF_NUMERO1"},
    {30, 23, 23, "LocEmbarque", "NOTASAIDA", "NF_LOCEMBARQUE"},
    {30, 24, 24, "UFEmbarque", "NOTASAIDA", "NF_UFEMBARQUE"},
    {30, 25, 25, "Pedido", "NOTASAIDA", "NF_NUMEROPEDIDO"},
    {31, 2, 2, "Produto", "NOTASAIDAITENS", "IT_PRODUTO"},
    {31, 2, 2, "Produto", "PRODUTOS", "PR_CHAVE01"},
    {31, 4, 4, "Descrição", "NOTASAIDAITENS", "IT_DESCRICAO"},
    {31, 4, 4, "Descrição", "PRODUTOS", "PR_DESCRICAO"},
    {31, 5, 5, "Descrição Complemento", "PRODUTOS", "PR_COMPL_DESCR"},
    {31, 9, 9, "Unidade compra", "PRODUTOS", "PR_UNDCOMPRA"},
    {31, 10, 10, "Unidade venda", "PRODUTOS", "PR_UNDVENDA"},
    {31, 18, 18, "CST-VENDAS ICMS", "NOTASAIDAITENS", "IT_RTICMS"},
    {31, 20, 20, "CST - VENDAS IPI", "NOTASAIDAITENS", "IT_RTIPI"},
    {31, 28, 28, "Tipo", "NOTASAIDAITENS", "IT_RTICMSTIPO"},
    {31, 33, 33, "ST PIS", "NOTASAIDAITENS", "RTP_CODIGO_PIS"},
    {31, 34, 34, "ST COFINS", "NOTASAIDAITENS", "RTP_CODIGO_COFINS"},
    {33, 1, 1, "Duplicata", "CLITITULOS", "TI_DUPLICATA"},
    {40, 3, 3, "Nome", "TRANSPORTADORA", "TR_NOME"},
    {40, 4, 4, "Inscrição Estadual", "TRANSPORTADORA", "TR_INSCEST"},
    {40, 5, 5, "Endereço", "TRANSPORTADORA", "TR_ENDERECO"},
    {40, 6, 6, "Número", "TRANSPORTADORA", "TR_NUMERO"},
    {40, 7, 7, "Cidade", "TRANSPORTADORA", "TR_CIDADE"},
    {40, 8, 8, "UF", "TRANSPORTADORA", "TR_ESTADO"},
    {40, 9, 9, "CEP", "TRANSPORTADORA", "TR_CEP"},
};

// The item's unit is the purchase unit on an entry invoice and the sale
// unit on an exit one; both fit the item's column.
const LarguraCampoNF kUnidades[] = {
    {31, 9, 9, "Unidade compra", "NOTASAIDAITENS", "IT_UNIDADE"},
    {31, 10, 10, "Unidade venda", "NOTASAIDAITENS", "IT_UNIDADE"},
};

// The columns' widths of the entries above, each read once a check (-1:
// not read yet), in the order of kLarguras and then kUnidades.
struct LargurasDasEntradas {
    versaoanterior::Larguras colunas;
    int lidas[std::size(kLarguras) + std::size(kUnidades)];
    // The fill is needed because 0 already has a meaning: conferirLarguras takes it as a column
    // without a limit, so slots starting at 0 would never be read and nothing would be refused.
    LargurasDasEntradas() { std::fill(std::begin(lidas), std::end(lidas), -1); }
};

void conferirLarguras(const LinhaImportacaoNF& l, LargurasDasEntradas& larguras)
{
    const int tipo = l.tipo();
    int entrada = 0;
    const auto conferir = [&](const LarguraCampoNF& c) {
        // The counter must advance before the early return below. Otherwise rows of other record
        // types would not take up their slot, and a width would be kept under, or read from, the
        // wrong column.
        int& largura = larguras.lidas[entrada++];
        if (c.tipo != tipo || c.campo >= l.campos.size())
            return;
        const QString& valor = l.campos[c.campo];
        // Widths are read only when a record of the row's type turns up, so a file without a 40
        // never asks for the TRANSPORTADORA columns.
        if (largura < 0)
            largura = larguras.colunas.de(QString::fromLatin1(c.tabela), QString::fromLatin1(c.coluna));
        // A value exactly as long as the column passes: with a width of 60, 60 characters are
        // accepted and 61 refused. A width of 0 skips the test.
        if (largura > 0 && valor.size() > largura)
            throw ErroImportacaoNF(QString::fromUtf8("O valor \"%1\" tem %2 caracteres; o campo aceita %3. ")
                                       .arg(valor)
                                       .arg(valor.size())
                                       .arg(largura) +
                                   DescreverPosicaoNF({l.numero, c.tipo, c.posicao, QString::fromUtf8(c.nome)}));
    };
    // The two loops share the counter, so they must run in the order in which lidas is laid out.
    for (const LarguraCampoNF& c : kLarguras)
        conferir(c);
    for (const LarguraCampoNF& c : kUnidades)
        conferir(c);
}

}  // namespace

QString ErroVendedorNF(const QString& codigo)
{
    // Gives no line or position; the caller appends those.
    return QStringLiteral("Erro : Vendedor ") + codigo +
           QStringLiteral(" nao encontrado na base de dados. Nota Fiscal nao importada.");
}

ResultadoChecagemNF ChecarArquivoImportacaoNF(const QList<LinhaImportacaoNF>& linhas)
{
    ResultadoChecagemNF resultado;
    // In "first 1 1" the first number limits the rows to one and the second is the constant
    // selected.
    Existencia naturezas(QStringLiteral("select first 1 1 from NATUREZAOPE where NO_CODIGO = :C"));
    Existencia operacoes(QStringLiteral("select first 1 1 from OPSAIDA where OD_CODIGO = :C"));
    QString emitente;
    // Grows over the whole file and is not cleared between clients, so a header may name a seller
    // given under an earlier client.
    QSet<int> vendedoresDoArquivo;
    // Keyed by the seller's code alone although the query also uses the company: record 10 can
    // occur only once, so emitente does not change between lookups.
    QHash<int, bool> vendedoresGravados;
    LargurasDasEntradas larguras;
    int anterior = 0;
    int linhaDaNota = 0;  // the line of the open invoice's header
    // Refuses the file by returning instead of throwing, so the detail lines gathered so far reach
    // the caller together with the failure.
    const auto falhar = [&](int tipoMensagem, const char* campo, const LinhaImportacaoNF& l, int posicao,
                            const QString& cadastro) {
        resultado.falha = FalhaChecagemNF{tipoMensagem, QString::fromUtf8(campo), l.numero, l.tipo(), posicao, cadastro};
        return resultado;
    };

    for (const LinhaImportacaoNF& l : linhas) {
        const ResultadoChecagemNF daLinha = ChecarLinhaImportacaoNF(l);
        resultado.detalhes << daLinha.detalhes;
        if (daLinha.falha) {
            // Only the failure is taken over: returning daLinha itself would lose the detail lines
            // of the earlier lines.
            resultado.falha = daLinha.falha;
            return resultado;
        }
        conferirLarguras(l, larguras);
        const int tipo = l.tipo();
        const auto permitidos = anterioresPermitidos().constFind(tipo);
        // The test against the end must come before contains, which would otherwise go through an
        // end iterator. No set holds 90, so nothing can follow it.
        if (anterior == 90 || permitidos == anterioresPermitidos().constEnd() || !permitidos->contains(anterior))
            foraDeOrdem(l, anterior);
        anterior = tipo;
        const QStringList& f = l.campos;
        switch (tipo) {
        case 10:
            emitente = firstValue(QStringLiteral("select first 1 CECODEMP from EMPRESAS where EM_CNPJ = :C"),
                                  {{QStringLiteral("C"), f.value(1)}})
                           .toString();
            // A CNPJ without a row and a row with an empty code end alike, so past this point the
            // seller query has a company to ask for.
            if (emitente.isEmpty())
                return falhar(2, "CNPJ/CPF Emitente", l, 2, QStringLiteral("Emitente"));
            break;
        case 22:
            vendedoresDoArquivo.insert(LerInteiroNF(f.value(1), {l.numero, 22, 1, QStringLiteral("Vendedor")}));
            break;
        case 30: {
            linhaDaNota = l.numero;
            if (!naturezas.tem(f.value(2)))
                return falhar(2, "CFOP", l, 2, QStringLiteral("CFOP - Header da Nota"));
            if (!operacoes.tem(f.value(6)))
                return falhar(2, "Operação", l, 6, QString::fromUtf8("Operação de Saída - Header da Nota"));
            for (int campo : {26, 28, 30, 32}) {
                // A header may end before these fields, so a missing one counts as blank: no
                // seller in that place.
                if (campo >= f.size() || f[campo].isEmpty())
                    continue;
                // Maps the field to the seller's number: 26 gives (26 - 24) / 2 = 1, and 32 gives
                // 4.
                const QString nome = QStringLiteral("Vendedor %1").arg((campo - 24) / 2);
                const int codigo = LerInteiroNF(f[campo], {l.numero, 30, campo, nome});
                // Sellers from the file's own records are accepted without a query, since nothing
                // has been written yet and the table may not have them.
                if (vendedoresDoArquivo.contains(codigo))
                    continue;
                auto gravado = vendedoresGravados.constFind(codigo);
                // insert returns the new entry's iterator, so gravado points at an answer whether
                // it was cached or just read.
                if (gravado == vendedoresGravados.constEnd())
                    gravado = vendedoresGravados.insert(
                        codigo, firstValue(QStringLiteral("select first 1 1 from VENDEDORES where VE_CODIGO = :V and "
                                                          "CECODEMP = :E"),
                                           {{QStringLiteral("V"), codigo}, {QStringLiteral("E"), emitente}})
                                    .isValid());
                if (!*gravado)
                    throw ErroImportacaoNF(ErroVendedorNF(f[campo]) + QLatin1Char(' ') +
                                           DescreverPosicaoNF({l.numero, 30, campo, nome}));
            }
            break;
        }
        default: break;
        }
    }
    if (emitente.isEmpty())
        throw ErroImportacaoNF(QString::fromUtf8("O arquivo não tem o registro do emitente (tipo 10). ") +
                               DescreverPosicaoNF({1, 10, 0, QStringLiteral("Tipo de registro")}));
    // Inside the file the order table already forces a 32 before the next client; only the end
    // needs this test. The message points at the header, which may lie many lines above the last
    // item.
    if (anterior == 30 || anterior == 31)
        throw ErroImportacaoNF(QString::fromUtf8("A nota fiscal termina sem o registro de totais (tipo 32). ") +
                               DescreverPosicaoNF({linhaDaNota, 30, 0, QStringLiteral("Tipo de registro")}));
    // linhas.last() has a line to give here, because a previous type other than 0 means at least
    // one was read.
    if (anterior == 20 || anterior == 21 || anterior == 22)
        throw ErroImportacaoNF(QString::fromUtf8("O cliente do fim do arquivo não tem nota fiscal (tipo 30). ") +
                               DescreverPosicaoNF({linhas.last().numero, linhas.last().tipo(), 0,
                                                   QStringLiteral("Tipo de registro")}));
    return resultado;
}

}  // namespace kv::dataexchange
