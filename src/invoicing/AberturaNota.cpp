/*
 * Opens a saved invoice on the entry form: it moves the data module to the record, resets the form
 * state and fills the header from the invoice row and its lookup tables. The order matters, since
 * the helpers read the current row of QuNfSaida and mostrarParte sets parceiroFornecedor, on which
 * mostrarOperacao and mostrarPessoas depend. The helpers write into dm.formulario and return
 * nothing. The titles are fetched separately, for whatever invoice the module stands on.
 */
#include "invoicing/AberturaNota.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "invoicing/BarraNota.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CamposNota.h"
#include "invoicing/LinhasNota.h"
#include "invoicing/PagamentoVendedores.h"
#include "invoicing/ReferenciasNota.h"
#include "invoicing/TdmNotaSaida.h"

namespace kv::invoicing {

namespace {

int inteiro(const db::DataSet& h, const char* campo)
{
    return int(h.field(QLatin1String(campo)).asInteger());
}

// The statement must name its one parameter :k. Callers read the columns by name from the map they
// get back.
QVariantMap linha(const char* sql, int chave)
{
    return primeiraLinha(QLatin1String(sql), {{QStringLiteral("k"), chave}});
}

void mostrarParte(TdmNotaSaida& dm)
{
    NotaSaidaFormState& f = dm.formulario;
    CabecalhoTela& t = f.tela;
    const db::DataSet& h = dm.QuNfSaida;
    const int parte = inteiro(h, "CFCODIGO");
    // The configured party code marks invoices whose party is described on the invoice itself.
    const int avulso = codigoDigitado(configuracaoEmpresa().codigos.value(QStringLiteral("CFCODIGO")).toString());
    if (textoCampo(h, "NF_TIPO_CLI_FOR") == QLatin1String("F")) {
        const QVariantMap fo = linha("select FO_REDUZIDO, FO_RAZAO, FO_EST from FORNECEDORES where CFCODIGO = :k", parte);
        t.tipoParceiro = 1;
        t.codigoParceiro = textoDe(fo, "FO_REDUZIDO");
        t.nomeParceiro = textoDe(fo, "FO_RAZAO");
        t.ufParceiro = textoDe(fo, "FO_EST");
        f.parceiroFornecedor = true;
        // The client steps below must not run for a supplier, as they would look the same code up
        // in CLIENTES and put its data over this.
        return;
    }
    const QVariantMap cl =
        linha("select CL_REDUZIDO, CL_RAZAO, CL_EST, CL_CONTRIBUINTEICMS from CLIENTES where CFCODIGO = :k", parte);
    f.parceiroFornecedor = false;
    t.codigoParceiro = textoDe(cl, "CL_REDUZIDO");
    f.contribuinteIcms = textoDe(cl, "CL_CONTRIBUINTEICMS");
    // The test above zero keeps a setting that reads as 0 from matching an invoice whose party
    // code is also 0. On a match, the name and state come from the invoice row instead of the
    // client's, and the code is locked.
    if (avulso > 0 && parte == avulso) {
        t.tipoParceiro = 2;
        t.codigoParceiroHabilitado = false;
        t.nomeParceiro = textoCampo(h, "NF_RAZAO");
        t.ufParceiro = textoCampo(h, "NF_ESTADO");
    } else {
        t.tipoParceiro = 0;
        t.nomeParceiro = textoDe(cl, "CL_RAZAO");
        t.ufParceiro = textoDe(cl, "CL_EST");
    }
}

void mostrarOperacao(TdmNotaSaida& dm)
{
    NotaSaidaFormState& f = dm.formulario;
    CabecalhoTela& t = f.tela;
    const int op = inteiro(dm.QuNfSaida, "OD_REGISTRO");
    const bool fornecedor = f.parceiroFornecedor;
    // OD_REGISTRO is looked up in OPENTRADA for a supplier and in OPSAIDA otherwise. The aliases
    // give both results the same column names, so the lines below serve either one.
    const QVariantMap o =
        fornecedor ? linha("select OE_CODIGO as CODIGO, OE_DESCRICAO as DESCRICAO, NO_REGISTRO, NO_REGISTRO1, "
                           "NO_REGISTRO2, NO_REGISTRO3 from OPENTRADA where OE_REGISTRO = :k",
                           op)
                   : linha("select OD_CODIGO as CODIGO, OD_DESCRICAO as DESCRICAO, NO_REGISTRO, NO_REGISTRO1, "
                           "NO_REGISTRO2, NO_REGISTRO3, OD_USO_CONSUMO from OPSAIDA where OD_REGISTRO = :k",
                           op);
    t.codigoOperacao = textoDe(o, "CODIGO");
    t.descricaoOperacao = textoDe(o, "DESCRICAO");
    const char* naturezas[] = {"NO_REGISTRO", "NO_REGISTRO1", "NO_REGISTRO2", "NO_REGISTRO3"};
    for (int i = 0; i < 4; ++i)
        f.NaturezasOperacao[i] = textoDe(o, naturezas[i]);
    // OPENTRADA is read without a consumption flag, so a supplier's operation counts as
    // consumption outright.
    f.usoConsumo = fornecedor || textoDe(o, "OD_USO_CONSUMO") == QLatin1String("S");
    // Goes by the first digit of the operation code: "7101" shows the place of shipment, "5102"
    // does not.
    t.mostrarLocalEmbarque = t.codigoOperacao.startsWith(QLatin1Char('7'));
}

void mostrarPessoas(TdmNotaSaida& dm)
{
    NotaSaidaFormState& f = dm.formulario;
    CabecalhoTela& t = f.tela;
    const db::DataSet& h = dm.QuNfSaida;
    const bool importacao = textoCampo(h, "NF_TIPO") == QLatin1String("I");
    // Sellers and buyer exclude each other: a supplier's invoice or an import shows the buyer, and
    // any other shows the sellers.
    t.mostrarVendedores = !f.parceiroFornecedor && !importacao;
    t.mostrarComprador = !t.mostrarVendedores;
    if (t.mostrarVendedores) {
        const char* colunas[] = {"VE_REGISTRO", "VE_REGISTRO2", "VE_REGISTRO3", "VE_REGISTRO4"};
        for (int n = 1; n <= 4; ++n) {
            const int ve = inteiro(h, colunas[n - 1]);
            // An unused slot is skipped without closing the gap, so a seller in VE_REGISTRO3 still
            // appears in the third place.
            if (ve <= 0)
                continue;
            // The company is part of the search, so a seller key registered under another company
            // finds no row and its slot stays blank.
            const QVariantMap v = primeiraLinha(
                QStringLiteral("select VE_CODIGO, VE_DESCRICAO, MASCARACOMISSAO from VENDEDORES where VE_REGISTRO = :k "
                               "and CECODEMP = :e"),
                {{QStringLiteral("k"), ve}, {QStringLiteral("e"), configuracaoEmpresa().CECODEMP}});
            if (v.isEmpty())
                continue;
            t.vendedores[n - 1].codigo = StrZero(inteiroDe(v, "VE_CODIGO"), 5);
            t.vendedores[n - 1].descricao = textoDe(v, "VE_DESCRICAO");
            // There is one mask for the whole screen, so the last seller found sets it: with slots
            // 1 and 3 filled, slot 3 decides.
            t.mascaraComissao = textoDe(v, "MASCARACOMISSAO");
            MostrarComissao(dm, n, ve);
        }
    } else if (inteiro(h, "VE_REGISTRO") > 0) {
        const QVariantMap c =
            linha("select CO_CODIGO, CO_DESCRICAO from COMPRADORES where CO_REGISTRO = :k", inteiro(h, "VE_REGISTRO"));
        t.codigoComprador = textoDe(c, "CO_CODIGO");
        t.descricaoComprador = textoDe(c, "CO_DESCRICAO");
    }
    const QVariantMap fo = linha("select FO_CODIGO, FO_DESCRICAO from FORMAPAGTO where FO_REGISTRO = :k",
                                 inteiro(h, "FO_REGISTRO"));
    t.codigoFormaPagto = textoDe(fo, "FO_CODIGO");
    t.descricaoFormaPagto = textoDe(fo, "FO_DESCRICAO");
    const QVariantMap tr = linha("select TR_CODIGO, TR_NOME from TRANSPORTADORA where TR_REGISTRO = :k",
                                 inteiro(h, "TR_REGISTRO"));
    // Without a carrier the code stays blank; formatting a missing number would put digits there.
    if (!tr.isEmpty())
        t.codigoTransportadora = StrZero(inteiroDe(tr, "TR_CODIGO"), 5);
    t.descricaoTransportadora = textoDe(tr, "TR_NOME");
    const QVariantMap no = linha("select NO_CODIGO, NO_DESCRICAO from NATUREZAOPE where NO_REGISTRO = :k",
                                 inteiro(h, "NO_REGISTRO"));
    t.codigoNatureza = textoDe(no, "NO_CODIGO");
    t.descricaoNatureza = textoDe(no, "NO_DESCRICAO");
}

}  // namespace

void AbrirNota(TdmNotaSaida& dm, int registro)
{
    NotaSaidaFormState& f = dm.formulario;
    dm.LocalizarRegistro(registro);
    // The base title is the one part of the header that outlives the reset, so it is set aside
    // first. Resetting the rest also undoes what a previous invoice left, such as the locked party
    // code.
    const QString base = f.tela.tituloBase;
    f.tela = CabecalhoTela{};
    f.tela.tituloBase = base;
    f.LinhasCarimbos = 0;
    f.LinhasDesconto = 0;
    f.LinhaSeparadora = 0;
    f.LinhasLivres = f.TotalLinhasCorpo;
    f.UfReferencia.clear();
    f.MemSaldoEstoque.clear();
    CarregarCuponsReferenciados(dm);
    const QString tipo = dm.tipoNota().trimmed();
    // This value is shared beyond the form: the print dialog reads its first letter when it is
    // built to choose its settings.
    TipoNotaModulo() = tipo;
    f.notaMercantil = tipo == QLatin1String("M");
    f.notaServico = tipo == QLatin1String("S");
    // Neither "M" nor "S", so an import counts as NotaOutra and sets ItensImportacao as well, and
    // so does an empty type.
    f.NotaOutra = !f.notaMercantil && !f.notaServico;
    f.ItensImportacao = tipo == QLatin1String("I");
    // With no invoice on the module the form keeps the cleared header and all body lines free; the
    // type flags above are set all the same.
    if (dm.registroNota() == 0)
        return;
    mostrarParte(dm);
    mostrarOperacao(dm);
    mostrarPessoas(dm);
    ContarLinhasDesconto(dm);
    CalcularLinhasLivres(dm);
}

QList<QVariantMap> TitulosDaNota(const TdmNotaSaida& dm)
{
    const int nota = dm.registroNota();
    // Without an invoice there is nothing to match, so the query is not run.
    if (nota == 0)
        return {};
    const QString tabela = textoCampo(dm.QuNfSaida, "NF_TIPO_CLI_FOR") == QLatin1String("F")
                               ? QStringLiteral("FORTITULOS")
                               : QStringLiteral("CLITITULOS");
    // A table name cannot be a bound parameter, so it is put into the text, and it is one of the
    // two literals above. The left join keeps titles whose type has no row in TIPOS, and
    // TI_REGISTRO gives titles due on the same day a fixed order.
    return todasLinhas(
        QStringLiteral("select T.TP_CODIGO, C.* from %1 C left join TIPOS T on T.TP_REGISTRO = "
                       "C.TP_REGISTRO where C.NF_REGISTRO = :nota order by C.TI_DTAVENCIMENTO, "
                       "C.TI_REGISTRO")
            .arg(tabela),
        {{QStringLiteral("nota"), nota}});
}

}  // namespace kv::invoicing
