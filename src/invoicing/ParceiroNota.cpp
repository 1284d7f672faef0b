#include "invoicing/ParceiroNota.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/OperacaoNatureza.h"
#include "invoicing/PagamentoVendedores.h"
#include "invoicing/TdmNotaSaida.h"
#include "platform/MessageService.h"

namespace kv::invoicing {

namespace {

// The walk-in consumer's columns copied into the invoice, with the client
// columns they come from.
struct ColunaAvulso {
    const char* nota;
    const char* cliente;
};
constexpr ColunaAvulso kColunasAvulso[] = {
    {"NF_RAZAO", "CL_RAZAO"},     {"NF_CNPJ", "CL_CNPJ"},         {"NF_INSCEST", "CL_INSC"},
    {"NF_CIDADE", "CL_CIDADE"},   {"NF_ESTADO", "CL_EST"},        {"NF_ENDERECO", "CL_ENDERECO"},
    {"NF_ENDNUMERO", "CL_NUMERO"}, {"NF_BAIRRO", "CL_BAIRRO"},    {"NF_CEP", "CL_CEP"},
    {"NF_TELEFONE", "CL_TEL1"},
};

int clienteAvulso()
{
    return codigoDigitado(configuracaoEmpresa().codigos.value(QStringLiteral("CFCODIGO")).toString());
}

QVariantMap cliente(int codigo)
{
    return primeiraLinha(QStringLiteral("Select * From Clientes Where CFCodigo = :Data1"),
                         {{QStringLiteral("Data1"), codigo}});
}

int parceiroDaNota(const db::DataSet& h)
{
    return static_cast<int>(h.field(QStringLiteral("CFCODIGO")).asInteger());
}

void limparEndereco(db::DataSet& h)
{
    h.setValue(QStringLiteral("NF_CODIGOMUNICIPIO"), 0);
    for (const ColunaAvulso& c : kColunasAvulso)
        h.setValue(QLatin1String(c.nota), QVariant());
}

// A new invoice takes the party's carrier and payment form.
void proporTransportadoraEFormaPagto(TdmNotaSaida& dm, const QVariantMap& parceiro)
{
    CabecalhoTela& tela = dm.formulario.tela;
    const QVariantMap transportadora =
        primeiraLinha(QStringLiteral("select TR_CODIGO from TRANSPORTADORA where TR_REGISTRO = :r"),
                      {{QStringLiteral("r"), inteiroDe(parceiro, "TR_REGISTRO")}});
    if (!transportadora.isEmpty()) {
        tela.codigoTransportadora = StrZero(inteiroDe(transportadora, "TR_CODIGO"), 5);
        CarregarTransportadora(dm);
    }
    const QVariantMap forma = primeiraLinha(QStringLiteral("select FO_CODIGO from FORMAPAGTO where FO_REGISTRO = :r"),
                                            {{QStringLiteral("r"), inteiroDe(parceiro, "FO_REGISTRO")}});
    if (!forma.isEmpty()) {
        tela.codigoFormaPagto = textoDe(forma, "FO_CODIGO");
        CarregarFormaPagto(dm);
    }
}

const char* const kColunaVendedor[] = {"VE_REGISTRO", "VE_REGISTRO2", "VE_REGISTRO3", "VE_REGISTRO4"};

void proporVendedores(TdmNotaSaida& dm, const QVariantMap& c)
{
    CabecalhoTela& tela = dm.formulario.tela;
    for (int i = 0; i < 4; ++i) {
        const int registro = inteiroDe(c, kColunaVendedor[i]);
        if (registro <= 0)
            continue;
        const QVariantMap v = primeiraLinha(
            QStringLiteral("Select * From Vendedores Where cecodemp = :empresa and VE_REGISTRO = :registro"),
            {{QStringLiteral("empresa"), configuracaoEmpresa().CECODEMP}, {QStringLiteral("registro"), registro}});
        if (v.isEmpty())
            continue;
        tela.vendedores[i].codigo = StrZero(inteiroDe(v, "VE_CODIGO"), 5);
        tela.vendedores[i].descricao = textoDe(v, "VE_DESCRICAO");
        dm.QuNfSaida.setValue(QStringLiteral("NF_COMISSAO_VENDEDOR%1").arg(i + 1),
                              Decimal::fromString(textoDe(v, "VE_COMISSAO").isEmpty() ? QStringLiteral("0")
                                                                                       : textoDe(v, "VE_COMISSAO")));
        tela.mascaraComissao = textoDe(v, "MASCARACOMISSAO");
        tela.vendedorAtual = i + 1;
        MostrarComissao(dm, i + 1, registro);
    }
}

}  // namespace

QString MudarTipoParceiro(TdmNotaSaida& dm, int tipo, bool peloIncluir)
{
    NotaSaidaFormState& f = dm.formulario;
    CabecalhoTela& tela = f.tela;
    db::DataSet& h = dm.QuNfSaida;
    tela.tipoParceiro = tipo;
    f.parceiroFornecedor = tipo == 1;
    tela.codigoParceiroHabilitado = true;
    tela.codigoParceiro.clear();
    tela.nomeParceiro.clear();
    tela.ufParceiro.clear();
    tela.codigoOperacao.clear();
    tela.descricaoOperacao.clear();
    tela.mostrarComprador = tipo == 1;
    tela.mostrarVendedores = tipo != 1;
    if (tipo == 0 || tipo == 1) {
        if (h.isEditing()) {
            h.setValue(QStringLiteral("NF_TIPO_CLI_FOR"), tipo == 0 ? QStringLiteral("C") : QStringLiteral("F"));
            limparEndereco(h);
        }
    } else {
        tela.codigoParceiroHabilitado = false;
        if (h.isEditing()) {
            const int avulso = clienteAvulso();
            const QVariantMap c = cliente(avulso);
            h.setValue(QStringLiteral("NF_TIPO_CLI_FOR"), QStringLiteral("C"));
            tela.codigoParceiro = textoDe(c, "CL_REDUZIDO");
            if (!(h.state() == db::DataSet::State::Edit && parceiroDaNota(h) == avulso)) {
                h.setValue(QStringLiteral("CFCODIGO"), avulso);
                h.setValue(QStringLiteral("NF_CODIGOMUNICIPIO"), inteiroDe(c, "MU_CODIGOMUNICIPIO"));
                for (const ColunaAvulso& col : kColunasAvulso)
                    h.setValue(QLatin1String(col.nota), textoDe(c, col.cliente));
                CarregarCliente(dm);
            }
        }
    }
    return !peloIncluir && tela.codigoParceiroHabilitado ? QStringLiteral("MaCfCodigo") : QString();
}

QVariantMap ClienteDaNota(const TdmNotaSaida& dm)
{
    const db::DataSet& h = dm.QuNfSaida;
    if (!h.isOpen() || h.isEmpty())
        return {};
    return primeiraLinha(QStringLiteral("Select * From Clientes Where CFCodigo = :Data1"),
                         {{QStringLiteral("Data1"), h.field(QStringLiteral("CFCODIGO")).asInteger()}});
}

DadosClienteAvulso ClienteAvulsoDaNota(TdmNotaSaida& dm)
{
    const db::DataSet& h = dm.QuNfSaida;
    auto t = [&](const char* c) { return h.field(QLatin1String(c)).asString(); };
    DadosClienteAvulso d;
    d.EdRazao = t("NF_RAZAO").trimmed().isEmpty() ? QStringLiteral("CONSUMIDOR FINAL") : t("NF_RAZAO");
    d.EdBairro = t("NF_BAIRRO");
    d.EdEndereco = t("NF_ENDERECO");
    d.EdMunicipio = t("NF_CIDADE");
    d.EdFone = t("NF_TELEFONE");
    d.EdUF = t("NF_ESTADO");
    d.EdInscEst = t("NF_INSCEST");
    d.MaEdCNPJ = t("NF_CNPJ");
    d.MaEdCEP = t("NF_CEP");
    d.EdNumero = t("NF_ENDNUMERO");
    d.EdCodigoMunicipio = t("NF_CODIGOMUNICIPIO");
    return d;
}

void GravarClienteAvulso(TdmNotaSaida& dm, const DadosClienteAvulso& d)
{
    db::DataSet& h = dm.QuNfSaida;
    if (h.isEditing()) {
        h.setValue(QStringLiteral("NF_RAZAO"), d.EdRazao);
        h.setValue(QStringLiteral("NF_BAIRRO"), d.EdBairro);
        h.setValue(QStringLiteral("NF_ENDERECO"), d.EdEndereco);
        h.setValue(QStringLiteral("NF_CIDADE"), d.EdMunicipio);
        h.setValue(QStringLiteral("NF_TELEFONE"), d.EdFone);
        h.setValue(QStringLiteral("NF_ESTADO"), d.EdUF);
        h.setValue(QStringLiteral("NF_INSCEST"), d.EdInscEst);
        h.setValue(QStringLiteral("NF_CNPJ"), d.MaEdCNPJ);
        h.setValue(QStringLiteral("NF_CEP"), d.MaEdCEP);
        h.setValue(QStringLiteral("NF_ENDNUMERO"), d.EdNumero);
        h.setValue(QStringLiteral("NF_CODIGOMUNICIPIO"), codigoDigitado(d.EdCodigoMunicipio));
    }
    dm.formulario.tela.nomeParceiro = d.EdRazao;
    dm.formulario.tela.ufParceiro = d.EdUF;
}

bool CarregarCliente(TdmNotaSaida& dm)
{
    NotaSaidaFormState& f = dm.formulario;
    CabecalhoTela& tela = f.tela;
    db::DataSet& h = dm.QuNfSaida;
    tela.nomeParceiro.clear();
    tela.ufParceiro.clear();
    f.ufParceiro.clear();
    f.contribuinteIcms.clear();
    f.StatusCliente.clear();
    const QVariantMap c = cliente(parceiroDaNota(h));
    if (c.isEmpty())
        return false;
    f.CnpjParceiro = textoDe(c, "CL_CNPJ");
    f.ufParceiro = textoDe(c, "CL_EST");
    f.contribuinteIcms = textoDe(c, "CL_CONTRIBUINTEICMS");
    f.StatusCliente = textoDe(c, "CL_STATUS");
    if (!textoDe(c, "MU_CODIGOMUNICIPIO").isEmpty())
        f.MunicipioCliente = inteiroDe(c, "MU_CODIGOMUNICIPIO");
    tela.nomeParceiro = textoDe(c, "CL_RAZAO");
    tela.ufParceiro = f.ufParceiro;

    if (h.state() == db::DataSet::State::Insert) {
        proporTransportadoraEFormaPagto(dm, c);
        proporVendedores(dm, c);
        proporCarimbo(dm, inteiroDe(c, "CR_REGISTRO"), inteiroDe(c, "CL_SEQCARIMBO"));
    }
    // The client's nature goes through the nature edit's own check; it is
    // checked once, not again below.
    bool naturezaVerificada = false;
    if (inteiroDe(c, "NO_REGISTRO") > 0) {
        const QVariantMap n = primeiraLinha(QStringLiteral("select NO_CODIGO from NaturezaOpe where No_Registro = :r"),
                                            {{QStringLiteral("r"), inteiroDe(c, "NO_REGISTRO")}});
        if (!n.isEmpty())
            tela.codigoNatureza = textoDe(n, "NO_CODIGO");
        naturezaVerificada = !tela.codigoNatureza.trimmed().isEmpty();
        SairNatureza(dm, false);
    }
    if (!f.notaServico && !naturezaVerificada)
        ValidarNatureza(dm);
    return true;
}

bool CarregarFornecedor(TdmNotaSaida& dm)
{
    NotaSaidaFormState& f = dm.formulario;
    CabecalhoTela& tela = f.tela;
    db::DataSet& h = dm.QuNfSaida;
    tela.nomeParceiro.clear();
    tela.ufParceiro.clear();
    const QVariantMap fo = primeiraLinha(QStringLiteral("Select * From Fornecedores Where CFCodigo = :Data1"),
                                         {{QStringLiteral("Data1"), parceiroDaNota(h)}});
    if (fo.isEmpty())
        return false;
    f.CnpjParceiro = textoDe(fo, "FO_CNPJ");
    f.ufParceiro = textoDe(fo, "FO_EST");
    tela.nomeParceiro = textoDe(fo, "FO_RAZAO");
    tela.ufParceiro = f.ufParceiro;
    if (h.state() == db::DataSet::State::Insert)
        proporTransportadoraEFormaPagto(dm, fo);
    if (!f.notaServico)
        ValidarNatureza(dm);
    return true;
}

bool SairCodigoParceiro(TdmNotaSaida& dm, bool ignorarValidacao)
{
    NotaSaidaFormState& f = dm.formulario;
    CabecalhoTela& tela = f.tela;
    db::DataSet& h = dm.QuNfSaida;
    bool aceito = true;
    if (!tela.codigoParceiro.trimmed().isEmpty())
        tela.codigoParceiro = StrZero(codigoDigitado(tela.codigoParceiro), 5);
    if (!ignorarValidacao && !tela.codigoParceiro.isEmpty()) {
        const bool ehCliente = tela.tipoParceiro == 0;
        const QString sql =
            ehCliente ? QStringLiteral("select CFCodigo from Clientes where CL_Reduzido = :reduzido and CECODEMP = :empresa")
                      : QStringLiteral(
                            "select CFCodigo from Fornecedores where FO_Reduzido = :reduzido and CECODEMP = :empresa");
        const QString empresa =
            EmpresaDoRegistro(ehCliente ? configuracaoEmpresa().EM_CLIENTECOD : configuracaoEmpresa().EM_FORNECEDORCOD);
        const QVariantMap achado =
            primeiraLinha(sql, {{QStringLiteral("reduzido"), tela.codigoParceiro}, {QStringLiteral("empresa"), empresa}});
        if (h.isEditing())
            h.setValue(QStringLiteral("CFCODIGO"), inteiroDe(achado, "CFCODIGO"));
        QString mensagem;
        if (ehCliente) {
            if (!CarregarCliente(dm))
                mensagem = QStringLiteral("Código não localizado!!!");
            else if (f.StatusCliente == QLatin1String("I"))
                mensagem = QStringLiteral("Cliente Inativo, Não Permitido Faturar!!!");
            else if (f.StatusCliente == QLatin1String("B"))
                mensagem = QStringLiteral("Não Permitido Faturar Para Este Cliente!!!");
        } else if (!CarregarFornecedor(dm)) {
            mensagem = QStringLiteral("Código não localizado!!!");
        }
        if (!mensagem.isEmpty()) {
            MessageService::error(legendaModulo(), mensagem);
            aceito = false;
        }
    }
    f.CodigoParceiroDigitado = tela.codigoParceiro;
    return aceito;
}

bool CarregarTransportadora(TdmNotaSaida& dm)
{
    CabecalhoTela& tela = dm.formulario.tela;
    db::DataSet& h = dm.QuNfSaida;
    const QVariantMap t = primeiraLinha(QStringLiteral("select * from transportadora where tr_codigo = :codigo"),
                                        {{QStringLiteral("codigo"), codigoDigitado(tela.codigoTransportadora)}});
    if (t.isEmpty())
        return false;
    tela.descricaoTransportadora = textoDe(t, "TR_NOME");
    if (h.isEditing())
        h.setValue(QStringLiteral("TR_REGISTRO"), inteiroDe(t, "TR_REGISTRO"));
    if (h.state() == db::DataSet::State::Insert) {
        h.setValue(QStringLiteral("NF_PLACA"), textoDe(t, "TR_PLACA"));
        h.setValue(QStringLiteral("NF_VEICMUNICIPIO"), textoDe(t, "TR_PLACAMUNICIPIO"));
        h.setValue(QStringLiteral("NF_VEICULOUF"), textoDe(t, "TR_PLACAUF"));
    }
    return true;
}

}  // namespace kv::invoicing
