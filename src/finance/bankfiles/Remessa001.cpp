#include "finance/bankfiles/Remessa001.h"

#include "common/Formatting.h"
#include "finance/bankfiles/FixedWidthRecord.h"
#include "finance/bankfiles/LeiturasRemessa.h"
#include "finance/bankfiles/RemessaErro.h"
#include "finance/bankfiles/ValoresPagamento.h"

#include <functional>

namespace kv::finance::bankfiles {

namespace {

const QString kBanco001 = QStringLiteral("001");

struct Identificacao001 {
    QString cnpj, convenio, agencia, agenciaDig, conta, contaDig, razao;
    EmpresaRemessa empresa;
};

Identificacao001 identificar001(const EntradaRemessa& e)
{
    const ContaPagadora& c = e.conta;
    Identificacao001 id;
    id.empresa = c.CECODEMP.trimmed().isEmpty() ? e.empresaAtual : c.empresa;
    const QString cnpj = id.empresa.EM_CNPJ.trimmed();
    if (cnpj.size() < 14)
        throw RemessaErro::erro(QStringLiteral("O CNPJ da empresa selecionada é inválido."));
    if (c.CT_CODEMPRESABANCO.trimmed().isEmpty())
        throw RemessaErro::aviso(QStringLiteral("Favor preencher o código de convenio da empresa, ?com o banco, "
                                                "no cadastro de conta corrente."));
    if (c.CT_AGENCIA.trimmed().isEmpty())
        throw RemessaErro::erro(QStringLiteral("Código da agência inválido."));
    if (c.CT_AGENCIADIG.trimmed().isEmpty())
        throw RemessaErro::erro(QStringLiteral("Digito da agência inválido."));
    if (c.CT_CONTA.trimmed().isEmpty())
        throw RemessaErro::erro(QStringLiteral("Número da conta inválido."));
    if (c.CT_DIG.trimmed().isEmpty())
        throw RemessaErro::erro(QStringLiteral("Digito da conta inválido."));
    if (e.numeroArquivo == 0)
        throw RemessaErro::aviso(QStringLiteral("Favor preencher o número do arquivo no cadastro do banco."));
    id.cnpj = CnpjDaEmpresaVerificado(cnpj);
    id.convenio = c.CT_CODEMPRESABANCO;
    id.agencia = QString::number(InteiroOuErro(c.CT_AGENCIA, QStringLiteral("Código da agência inválido.")));
    id.agenciaDig = c.CT_AGENCIADIG;
    id.conta = QString::number(InteiroOuErro(c.CT_CONTA, QStringLiteral("Número da conta inválido.")));
    id.contaDig = c.CT_DIG;
    id.razao = id.empresa.EM_RAZAO;
    return id;
}

// The fields 19 to 72 that the file and batch headers share.
QList<CampoRegistro> contaDaEmpresa(const Identificacao001& id)
{
    return {campoN(19, 32, id.cnpj, "CNPJ"),
            campoInteiro(33, 52, id.convenio, "Convênio"),
            campoN(53, 57, id.agencia, "Agência"),
            campoA(58, 58, id.agenciaDig),
            campoN(59, 70, id.conta, "Conta"),
            campoA(71, 71, id.contaDig),
            campoA(72, 72, {})};
}

QString cabecalhoArquivo001(const EntradaRemessa& e, const Identificacao001& id)
{
    QList<CampoRegistro> campos{campoN(1, 3, kBanco001), campoN(4, 7, "0000"), campoN(8, 8, "0"),
                                campoA(9, 17, {}), campoN(18, 18, "2")};
    campos << contaDaEmpresa(id);
    campos << QList<CampoRegistro>{campoA(73, 102, id.razao),
                                   campoA(103, 132, "BANCO DO BRASIL"),
                                   campoA(133, 142, {}),
                                   campoN(143, 143, "1"),
                                   campoN(144, 151, dataRemessa(e.agora.date())),
                                   campoN(152, 157, e.agora.time().toString(QStringLiteral("HHmmss"))),
                                   campoN(158, 163, QString::number(e.numeroArquivo), "Número do arquivo"),
                                   campoN(164, 166, "030"),
                                   campoN(167, 171, "00000"),
                                   campoA(172, 225, {}),
                                   campoN(226, 228, "000"),
                                   campoA(229, 240, {})};
    return montarRegistro(campos, QStringLiteral("do cabeçalho do arquivo"));
}

QString cabecalhoLote001(int lote, const QString& forma, const Identificacao001& id)
{
    const EmpresaRemessa& em = id.empresa;
    const QString cep = em.EM_CEP.trimmed();
    QList<CampoRegistro> campos{campoN(1, 3, kBanco001),
                                campoN(4, 7, QString::number(lote)),
                                campoN(8, 8, "1"),
                                campoA(9, 9, "C"),
                                campoN(10, 11, forma == QLatin1String("13") ? "98" : "20"),
                                campoN(12, 13, forma),
                                campoN(14, 16, "020"),
                                campoA(17, 17, {}),
                                campoN(18, 18, "2")};
    campos << contaDaEmpresa(id);
    campos << QList<CampoRegistro>{campoA(73, 102, id.razao),
                                   campoA(103, 142, {}),
                                   campoA(143, 172, em.EM_ENDERECO),
                                   campoN(173, 177, StrZero(InteiroOu(em.EM_NUMERO, 0), 5), "Número do endereço"),
                                   campoA(178, 192, em.EM_COMPLEMENTO),
                                   campoA(193, 212, em.EM_CIDADE),
                                   campoN(213, 217, cep.left(5), "CEP"),
                                   campoN(218, 220, cep.mid(5, 3), "CEP"),
                                   campoA(221, 222, em.EM_ESTADO),
                                   campoA(223, 240, {})};
    return montarRegistro(campos, QStringLiteral("do cabeçalho do lote %1").arg(lote));
}

// Positions 1 to 17 of every detail.
QList<CampoRegistro> inicioDetalhe001(int lote, int sequencia, const QString& segmento)
{
    return {campoN(1, 3, kBanco001),  campoN(4, 7, QString::number(lote)),
            campoN(8, 8, "3"),        campoN(9, 13, QString::number(sequencia)),
            campoA(14, 14, segmento), campoN(15, 15, "0"),
            campoN(16, 17, "00")};
}

// Segment J of the bank's CNAB 240 payment layout (file version 030, batch
// 020): face value 100-114, discount 115-129, interest and fine 130-144,
// payment date 145-152, amount paid 153-167, the company's number 183-202.
QString segmentoJ001(int lote, int sequencia, const TituloEnvio& r, bool proprioBanco)
{
    const TituloRemessa& t = r.titulo;
    const QString dono = DonoTitulo(t.TI_REGISTRO);
    const QString linha = CodigoBarrasDoTitulo(t.TI_REGISTRO);
    const QString banco =
        proprioBanco ? kBanco001
                     : QString::number(InteiroOuErro(
                           t.cod_banco, QStringLiteral("O banco \"%1\" do título %2 não é um número.")
                                            .arg(t.cod_banco)
                                            .arg(t.TI_REGISTRO)));
    const ValoresPagamento v = ValoresDoPagamento(t);
    QList<CampoRegistro> campos = inicioDetalhe001(lote, sequencia, QStringLiteral("J"));
    campos << QList<CampoRegistro>{
        campoN(18, 20, banco, "Banco do código de barras"),
        campoN(21, 21, "9"),
        campoN(22, 22, DigitoCodigoBarras(linha), "Dígito do código de barras"),
        campoN(23, 36, FatorValorCodigoBarras(t.Cod_barra.trimmed()), "Fator e valor do código de barras"),
        campoN(37, 61, CampoLivreCodigoBarras(linha), "Campo livre do código de barras"),
        campoA(62, 91, t.FO_RAZAO),
        campoN(92, 99, dataRemessa(t.TI_DTAVENCIMENTO)),
        campoN(100, 114, digitosValor(v.nominal, "Valor nominal", dono), "Valor nominal"),
        campoN(115, 129, digitosValor(v.desconto, "Desconto", dono), "Desconto"),
        campoN(130, 144, digitosValor(v.acrescimos, "Mora e multa", dono), "Mora e multa"),
        campoN(145, 152, dataRemessa(t.TI_DTAVENCIMENTO)),
        campoN(153, 167, digitosValor(v.pago, "Valor pago", dono), "Valor pago"),
        campoZeros(168, 182),
        campoInteiro(183, 202, QString::number(t.TI_REGISTRO), "Título"),
        campoA(203, 240, {})};
    return montarRegistro(campos, dono);
}

QString segmentoO001(int lote, int sequencia, const TituloEnvio& r)
{
    const TituloRemessa& t = r.titulo;
    const QString dono = DonoTitulo(t.TI_REGISTRO);
    const QString barras = CodigoBarrasDeConsumo(t.Cod_barra);
    QList<CampoRegistro> campos = inicioDetalhe001(lote, sequencia, QStringLiteral("O"));
    campos << QList<CampoRegistro>{campoN(18, 61, barras, "Código de barras"),
                                   campoA(62, 65, {}),
                                   campoA(66, 95, t.FO_RAZAO),
                                   campoN(96, 103, dataRemessa(t.TI_DTAVENCIMENTO)),
                                   campoA(104, 106, "BRL"),
                                   campoZeros(107, 121),
                                   campoN(122, 136, digitosValor(t.TI_VLRTITULO, "Valor", dono), "Valor"),
                                   campoN(137, 144, dataRemessa(t.TI_DTAVENCIMENTO)),
                                   campoN(145, 159, digitosValor(t.TI_VLRTITULO, "Valor pago", dono), "Valor pago"),
                                   campoA(160, 174, {}),
                                   campoInteiro(175, 194, QString::number(t.TI_REGISTRO), "Título"),
                                   campoA(195, 240, {})};
    return montarRegistro(campos, dono);
}

// The first `n` characters of a registry value, trimmed and read as a number,
// zero-filled; zeros when it is not a number.
QString numeroDoCadastro(const QString& valor, int n)
{
    return StrZero(InteiroOu(valor.left(n), 0), n);
}

QString segmentoA001(int lote, int sequencia, const TituloEnvio& r,
                     const std::optional<ContaFornecedor>& conta, int bancoPagador)
{
    const TituloRemessa& t = r.titulo;
    const QString dono = DonoTitulo(t.TI_REGISTRO);
    const ContaFornecedor fb = conta.value_or(ContaFornecedor{});
    const QString bancoConta = fb.BC_CODIGO.trimmed();
    QString camara;
    if (!bancoConta.isEmpty() && InteiroOu(bancoConta, -1) == bancoPagador)
        camara = QStringLiteral("000");
    else
        camara = t.TP_PAGAMENTO == Ted ? QStringLiteral("018") : QStringLiteral("700");
    const QString banco = bancoConta.isEmpty() ? StrZero(t.BC_CODIGO_FORNECEDOR, 3)
                                               : StrZero(InteiroOu(bancoConta, 0), 3);
    const QString agencia =
        fb.FB_AGENCIA.isEmpty() ? numeroDoCadastro(t.FO_AGENCIA, 5) : CompletarZeros(fb.FB_AGENCIA, 5);
    const QString agenciaDig = (fb.FB_AGENCIADIG.isEmpty() ? t.FO_AGENCIADIG : fb.FB_AGENCIADIG).left(1);
    const QString contaNumero =
        fb.FB_CONTA.isEmpty() ? numeroDoCadastro(t.FO_CONTA, 12) : CompletarZeros(fb.FB_CONTA, 12);
    const QString contaDig = (fb.FB_DIG.isEmpty() ? t.FO_CONTADIG : fb.FB_DIG).left(1);
    const QString nome = fb.FB_NOME.isEmpty() ? t.FO_RAZAO : fb.FB_NOME;
    QList<CampoRegistro> campos = inicioDetalhe001(lote, sequencia, QStringLiteral("A"));
    campos << QList<CampoRegistro>{campoN(18, 20, camara),
                                   campoN(21, 23, banco, "Banco favorecido"),
                                   campoN(24, 28, agencia, "Agência favorecida"),
                                   campoA(29, 29, agenciaDig),
                                   campoN(30, 41, contaNumero, "Conta favorecida"),
                                   campoA(42, 42, contaDig),
                                   campoA(43, 43, {}),
                                   campoA(44, 73, nome),
                                   campoInteiro(74, 93, QString::number(t.TI_REGISTRO), "Título"),
                                   campoN(94, 101, dataRemessa(t.TI_DTAVENCIMENTO)),
                                   campoA(102, 104, "BRL"),
                                   campoZeros(105, 119),
                                   campoN(120, 134, digitosValor(t.TI_VLRTITULO, "Valor", dono), "Valor"),
                                   campoA(135, 162, {}),
                                   campoZeros(163, 177),
                                   campoA(178, 229, {}),
                                   campoN(230, 230, "5"),
                                   campoA(231, 240, {})};
    return montarRegistro(campos, dono);
}

// The house number of segment B as each credit batch writes it.
QString numeroEndereco(const QString& forma, const QString& numero, int titulo)
{
    const QString erro = QStringLiteral("O número \"%1\" do endereço do fornecedor do título %2 não é um número.")
                             .arg(numero)
                             .arg(titulo);
    if (forma == QLatin1String("01"))
        return CompletarZeros(numero.left(4), 5);
    if (numero.trimmed().isEmpty())
        return QStringLiteral("00000");
    return StrZero(InteiroOuErro(numero, erro), 5);
}

QString segmentoB001(int lote, int sequencia, const TituloEnvio& r,
                     const std::optional<ContaFornecedor>& conta, const QString& forma)
{
    const TituloRemessa& t = r.titulo;
    const QString dono = DonoTitulo(t.TI_REGISTRO);
    // Without an account row the supplier registry's bank data fill segment A,
    // and its own document is the holder's.
    const QString semConta = t.FO_CNPJ.trimmed().isEmpty() ? t.FO_CPF : t.FO_CNPJ;
    const QString documento =
        DocumentoVerificado(conta ? conta->FB_CNJPJ : semConta,
                            QStringLiteral("do titular da conta do título %1").arg(t.TI_REGISTRO));
    const bool cnpj = documento.size() == 14;
    QList<CampoRegistro> campos{campoN(1, 3, kBanco001),  campoN(4, 7, QString::number(lote)),
                                campoN(8, 8, "3"),        campoN(9, 13, QString::number(sequencia)),
                                campoA(14, 14, "B"),      campoA(15, 17, {}),
                                campoN(18, 18, cnpj ? "2" : "1"),
                                campoN(19, 32, cnpj ? documento : CompletarZeros(documento, 14),
                                       "Documento do favorecido")};
    if (const auto e = EnderecoDoFornecedor(t.CFCODIGO)) {
        campos << QList<CampoRegistro>{campoA(33, 62, e->FO_ENDERECO),
                                       campoN(63, 67, numeroEndereco(forma, e->FO_NUMERO, t.TI_REGISTRO),
                                              "Número do endereço"),
                                       campoA(68, 82, e->FO_COMPLEMENTO),
                                       campoA(83, 97, e->FO_BAIRRO),
                                       campoA(98, 117, e->FO_CIDADE),
                                       campoN(118, 125, e->FO_CEP.trimmed(), "CEP"),
                                       campoInteiro(126, 127, e->FO_EST, "Estado")};
    } else {
        campos << QList<CampoRegistro>{campoA(33, 62, {}),  campoZeros(63, 67),  campoA(68, 82, {}),
                                       campoA(83, 97, {}),  campoA(98, 117, {}), campoA(118, 125, QString(8, ' ')),
                                       campoA(126, 127, {})};
    }
    // The document's face value and its parts; segment A carries the amount paid.
    const ValoresPagamento v = ValoresDoPagamento(t);
    campos << QList<CampoRegistro>{campoN(128, 135, dataRemessa(t.TI_DTAVENCIMENTO)),
                                   campoN(136, 150, digitosValor(v.nominal, "Valor do documento", dono),
                                          "Valor do documento"),
                                   campoZeros(151, 165),
                                   campoN(166, 180, digitosValor(v.desconto, "Desconto", dono), "Desconto"),
                                   campoN(181, 195, digitosValor(v.juros, "Mora", dono), "Mora"),
                                   campoN(196, 210, digitosValor(v.multa, "Multa", dono), "Multa"),
                                   campoA(211, 240, {})};
    return montarRegistro(campos, dono);
}

bool concessionaria(const TituloRemessa& t)
{
    return ContaDeConsumo(t);
}

bool credito(const TituloRemessa& t)
{
    return t.TP_PAGAMENTO == Doc || t.TP_PAGAMENTO == Ted;
}

// The batches in the order they are written, with the rows each selects.
struct Lote001 {
    QString forma;
    std::function<bool(const TituloEnvio&)> seleciona;
};

const QList<Lote001>& lotes()
{
    static const QList<Lote001> l{
        {QStringLiteral("30"),
         [](const TituloEnvio& r) {
             return r.titulo.cod_banco == kBanco001 && !concessionaria(r.titulo) && !credito(r.titulo);
         }},
        {QStringLiteral("31"),
         [](const TituloEnvio& r) {
             const QString b = r.titulo.cod_banco;
             return b != kBanco001 && !b.trimmed().isEmpty() && !concessionaria(r.titulo) &&
                    !credito(r.titulo);
         }},
        {QStringLiteral("13"), [](const TituloEnvio& r) { return concessionaria(r.titulo); }},
        {QStringLiteral("01"),
         [](const TituloEnvio& r) {
             return r.titulo.cod_banco == QLatin1String("1") && !concessionaria(r.titulo) &&
                    r.TIPO == QLatin1String("1") && credito(r.titulo);
         }},
        {QStringLiteral("03"),
         [](const TituloEnvio& r) {
             return r.titulo.cod_banco != QLatin1String("1") && !concessionaria(r.titulo) &&
                    r.TIPO == QLatin1String("3") && credito(r.titulo);
         }},
        {QStringLiteral("05"),
         [](const TituloEnvio& r) {
             return !concessionaria(r.titulo) && r.TIPO == QLatin1String("5") && credito(r.titulo);
         }},
    };
    return l;
}

}  // namespace

ArquivoGerado GerarRemessa001(const EntradaRemessa& e)
{
    if (e.remessa.isEmpty())
        throw RemessaErro::aviso(QStringLiteral("Nenhum título selecionado."));
    const Identificacao001 id = identificar001(e);

    ArquivoGerado arquivo;
    arquivo.linhas << cabecalhoArquivo001(e, id);
    for (const Lote001& l : lotes()) {
        QList<const TituloEnvio*> selecionados;
        for (const TituloEnvio& r : e.remessa)
            if (l.seleciona(r))
                selecionados << &r;
        if (selecionados.isEmpty())
            continue;
        const int numero = ++arquivo.lotes;
        arquivo.linhas << cabecalhoLote001(numero, l.forma, id);
        Decimal soma;
        int sequencia = 0;
        for (const TituloEnvio* r : selecionados) {
            if (l.forma == QLatin1String("30") || l.forma == QLatin1String("31")) {
                arquivo.linhas << segmentoJ001(numero, ++sequencia, *r, l.forma == QLatin1String("30"));
            } else if (l.forma == QLatin1String("13")) {
                arquivo.linhas << segmentoO001(numero, ++sequencia, *r);
            } else {
                const auto conta = ContaDoFornecedor(r->titulo.FB_REGISTRO, r->titulo.CFCODIGO);
                arquivo.linhas << segmentoA001(numero, ++sequencia, *r, conta, e.conta.BC_CODIGO);
                arquivo.linhas << segmentoB001(numero, ++sequencia, *r, conta, l.forma);
            }
            soma += r->titulo.TI_VLRTITULO;
            arquivo.titulosEnviados << r->titulosPagos;
        }
        arquivo.linhas << montarRegistro(
            {campoN(1, 3, kBanco001), campoN(4, 7, QString::number(numero)), campoN(8, 8, "5"),
             campoA(9, 17, {}), campoN(18, 23, QString::number(sequencia + 2), "Registros do lote"),
             campoN(24, 41, digitosValor(soma, "Soma", {}), "Soma dos valores"), campoA(42, 240, {})},
            QStringLiteral("do rodapé do lote %1").arg(numero));
    }
    const int linhas = int(arquivo.linhas.size()) + 1;
    arquivo.linhas << montarRegistro({campoN(1, 3, kBanco001), campoN(4, 7, "9999"), campoN(8, 8, "9"),
                                      campoA(9, 17, {}), campoN(18, 23, QString::number(arquivo.lotes)),
                                      campoN(24, 29, QString::number(linhas), "Linhas do arquivo"),
                                      campoN(30, 35, "000000"), campoA(36, 240, {})},
                                     QStringLiteral("do rodapé do arquivo"));
    return arquivo;
}

}  // namespace kv::finance::bankfiles
