#include "finance/bankfiles/Remessa033.h"

#include "finance/bankfiles/FixedWidthRecord.h"
#include "finance/bankfiles/LeiturasRemessa.h"
#include "finance/bankfiles/RemessaErro.h"
#include "finance/bankfiles/ValoresPagamento.h"

namespace kv::finance::bankfiles {

namespace {

const QString kBanco033 = QStringLiteral("033");

// The company and account fields that the file and batch headers share.
struct Identificacao033 {
    QString cnpj;
    QString convenio;
    QString agencia;
    QString conta;
    QString razao;
};

Identificacao033 identificar033(const EntradaRemessa& e)
{
    const QString cnpj = e.empresaAtual.EM_CNPJ.trimmed();
    if (cnpj.size() < 14)
        throw RemessaErro::erro(QStringLiteral("O CNPJ da empresa selecionada é inválido."));
    const ContaPagadora& c = e.conta;
    if (c.CT_AGENCIA.trimmed().isEmpty())
        throw RemessaErro::erro(QStringLiteral("Código da agência inválido."));
    const int agencia = InteiroOuErro(c.CT_AGENCIA, QStringLiteral("Código da agência inválido."));
    if (InteiroOuErro(c.CT_CONTA, QStringLiteral("Número da conta inválido.")) == 0)
        throw RemessaErro::erro(QStringLiteral("Número da conta inválido."));
    if (c.CT_DIG.trimmed().isEmpty())
        throw RemessaErro::erro(QStringLiteral("Digito da conta inválido."));
    if (e.numeroArquivo == 0)
        throw RemessaErro::aviso(QStringLiteral("Favor preencher o número do arquivo no cadastro do banco."));
    Identificacao033 id;
    id.cnpj = CnpjDaEmpresaVerificado(cnpj);
    id.convenio = c.CT_CODEMPRESABANCO.left(20);
    id.agencia = QString::number(agencia);
    id.conta = c.CT_CONTA.mid(2, 11) + c.CT_DIG;
    id.razao = e.empresaAtual.EM_RAZAO;
    return id;
}

QString cabecalhoArquivo033(const EntradaRemessa& e, const Identificacao033& id)
{
    return montarRegistro({campoN(1, 3, kBanco033), campoN(4, 7, "0000"), campoN(8, 8, "0"), campoA(9, 17, {}),
                           campoN(18, 18, "2"), campoN(19, 32, id.cnpj, "CNPJ"), campoA(33, 52, id.convenio),
                           campoN(53, 56, id.agencia, "Agência"), campoA(57, 72, id.conta, "Conta"),
                           campoA(73, 102, id.razao), campoA(103, 132, "BANESPA"), campoA(133, 142, {}),
                           campoN(143, 143, "1"), campoN(144, 151, dataRemessa(e.agora.date())),
                           campoN(152, 157, e.agora.time().toString(QStringLiteral("HHmmss"))),
                           campoN(158, 163, QString::number(e.numeroArquivo), "Número do arquivo"),
                           campoN(164, 166, "060"), campoN(167, 171, "00000"), campoA(172, 240, {})},
                          kDonoCabecalhoArquivo);
}

QString cabecalhoLote033(int lote, const QString& forma, const Identificacao033& id)
{
    // Service 20 pays suppliers' boletos; 22 bills and taxes (form 11).
    const QString servico = forma == QLatin1String("11") ? QStringLiteral("22") : QStringLiteral("20");
    return montarRegistro({campoN(1, 3, kBanco033), campoN(4, 7, QString::number(lote)), campoN(8, 8, "1"),
                           campoA(9, 9, "C"), campoN(10, 11, servico), campoN(12, 13, forma), campoN(14, 16, "030"),
                           campoA(17, 17, {}), campoN(18, 18, "2"), campoN(19, 32, id.cnpj, "CNPJ"),
                           campoA(33, 52, id.convenio), campoN(53, 56, id.agencia, "Agência"),
                           campoA(57, 72, id.conta, "Conta"), campoA(73, 102, id.razao), campoA(103, 240, {})},
                          QStringLiteral("do cabeçalho do lote %1").arg(lote));
}

// Segment J of the bank's CNAB 240 payment layout (file version 060, batch
// 030): face value 100-114, discount 115-129, interest and fine 130-144,
// payment date 145-152, amount paid 153-167, the company's number 183-202.
QString segmentoJ033(int lote, int sequencia, const TituloEnvio& r, bool proprioBanco)
{
    const TituloRemessa& t = r.titulo;
    const QString dono = DonoTitulo(t.TI_REGISTRO);
    const QString linha = CodigoBarrasDoTitulo(t.TI_REGISTRO);
    const QString chave = QString::number(t.TI_REGISTRO);
    const ValoresPagamento v = ValoresDoPagamento(t);
    return montarRegistro(
        {campoN(1, 3, kBanco033), campoN(4, 7, QString::number(lote)), campoN(8, 8, "3"),
         campoN(9, 13, QString::number(sequencia)), campoA(14, 14, "J"), campoN(15, 15, "0"), campoN(16, 17, "00"),
         campoN(18, 20, proprioBanco ? kBanco033 : t.cod_banco.trimmed(), "Banco do código de barras"),
         campoN(21, 21, "9"), campoN(22, 22, DigitoCodigoBarras(linha), "Dígito do código de barras"),
         campoN(23, 36, FatorValorCodigoBarras(linha), "Fator e valor do código de barras"),
         campoN(37, 61, CampoLivreCodigoBarras(linha), "Campo livre do código de barras"),
         campoA(62, 91, t.FO_RAZAO), campoN(92, 99, dataRemessa(t.TI_DTAVENCIMENTO)),
         campoN(100, 114, digitosValor(v.nominal, "Valor nominal", dono), "Valor nominal"),
         campoN(115, 129, digitosValor(v.desconto, "Desconto", dono), "Desconto"),
         campoN(130, 144, digitosValor(v.acrescimos, "Mora e multa", dono), "Mora e multa"),
         campoN(145, 152, dataRemessa(t.TI_DTAVENCIMENTO)),
         campoN(153, 167, digitosValor(v.pago, "Valor pago", dono), "Valor pago"),
         campoZeros(168, 182),
         proprioBanco ? campoInteiro(183, 202, chave, "Título") : campoN(183, 202, chave, "Título"),
         campoA(203, 240, {})},
        dono);
}

// A collection bill, paid by its 44-digit bar code in a batch of its own:
// segment O as the CNAB 240 payment layout has it (bar code 18-61, name
// 62-91, due and payment dates 92-107, amount paid 108-122, the company's
// number 123-142, the bank's 143-162).
QString segmentoO033(int lote, int sequencia, const TituloEnvio& r)
{
    const TituloRemessa& t = r.titulo;
    const QString dono = DonoTitulo(t.TI_REGISTRO);
    const QString linha = CodigoBarrasDoTitulo(t.TI_REGISTRO);
    if (linha.size() != 48)
        throw RemessaErro::erro(
            QStringLiteral("A conta de consumo do título %1 não tem a linha digitável de 48 posições: \"%2\".")
                .arg(t.TI_REGISTRO)
                .arg(linha));
    const ValoresPagamento v = ValoresDoPagamento(t);
    return montarRegistro(
        {campoN(1, 3, kBanco033), campoN(4, 7, QString::number(lote)), campoN(8, 8, "3"),
         campoN(9, 13, QString::number(sequencia)), campoA(14, 14, "O"), campoN(15, 15, "0"), campoN(16, 17, "00"),
         campoN(18, 61, CodigoBarrasDeConsumo(linha), "Código de barras"), campoA(62, 91, t.FO_RAZAO),
         campoN(92, 99, dataRemessa(t.TI_DTAVENCIMENTO)), campoN(100, 107, dataRemessa(t.TI_DTAVENCIMENTO)),
         campoN(108, 122, digitosValor(v.pago, "Valor pago", dono), "Valor pago"),
         campoInteiro(123, 142, QString::number(t.TI_REGISTRO), "Título"), campoA(143, 162, {}),
         campoA(163, 230, {}), campoA(231, 240, {})},
        dono);
}

QString trailerLote033(int lote, int registros, const Decimal& soma)
{
    return montarRegistro({campoN(1, 3, kBanco033), campoN(4, 7, QString::number(lote)), campoN(8, 8, "5"),
                           campoA(9, 17, {}), campoN(18, 23, QString::number(registros), "Registros do lote"),
                           campoN(24, 41, digitosValor(soma, "Soma", {}), "Soma dos valores"), campoZeros(42, 59),
                           campoA(60, 240, {})},
                          QStringLiteral("do rodapé do lote %1").arg(lote));
}

}  // namespace

ArquivoGerado GerarRemessa033(const EntradaRemessa& e)
{
    if (e.remessa.isEmpty())
        throw RemessaErro::aviso(QStringLiteral("Nenhum título selecionado."));
    for (const TituloEnvio& r : e.remessa)
        if (r.titulo.TP_PAGAMENTO != CompensacaoNormal)
            throw RemessaErro::erro(
                QStringLiteral("O arquivo do banco 033 só paga títulos pelo código de barras; o título %1 "
                               "(%2) não pode ser enviado nele.")
                    .arg(r.titulo.TI_REGISTRO)
                    .arg(TextoTipoPagamento(r.titulo.TP_PAGAMENTO)));
    const Identificacao033 id = identificar033(e);

    ArquivoGerado arquivo;
    arquivo.linhas << cabecalhoArquivo033(e, id);
    // Boletos of bank 033 (form 30), boletos of other banks (31), then the
    // collection bills (11), which never go into a boleto batch.
    enum class Lote { Proprio, OutrosBancos, Consumo };
    for (const Lote tipo : {Lote::Proprio, Lote::OutrosBancos, Lote::Consumo}) {
        QList<const TituloEnvio*> lote;
        for (const TituloEnvio& r : e.remessa) {
            const bool consumo = ContaDeConsumo(r.titulo);
            const bool proprio = r.titulo.cod_banco == kBanco033;
            if ((tipo == Lote::Consumo && consumo) || (tipo == Lote::Proprio && !consumo && proprio) ||
                (tipo == Lote::OutrosBancos && !consumo && !proprio))
                lote << &r;
        }
        if (lote.isEmpty())
            continue;
        const int numero = ++arquivo.lotes;
        const QString forma = tipo == Lote::Proprio        ? QStringLiteral("30")
                              : tipo == Lote::OutrosBancos ? QStringLiteral("31")
                                                           : QStringLiteral("11");
        arquivo.linhas << cabecalhoLote033(numero, forma, id);
        Decimal soma;
        int sequencia = 0;
        for (const TituloEnvio* r : lote) {
            ++sequencia;
            arquivo.linhas << (tipo == Lote::Consumo ? segmentoO033(numero, sequencia, *r)
                                                     : segmentoJ033(numero, sequencia, *r, tipo == Lote::Proprio));
            soma += r->titulo.TI_VLRTITULO;
            arquivo.titulosEnviados << r->titulosPagos;
        }
        arquivo.linhas << trailerLote033(numero, sequencia + 2, soma);
    }
    const int linhas = int(arquivo.linhas.size()) + 1;
    arquivo.linhas << montarRegistro({campoN(1, 3, kBanco033), campoN(4, 7, "9999"), campoN(8, 8, "9"),
                                      campoA(9, 17, {}), campoN(18, 23, QString::number(arquivo.lotes)),
                                      campoN(24, 29, QString::number(linhas), "Linhas do arquivo"),
                                      campoA(30, 240, {})},
                                     QStringLiteral("do rodapé do arquivo"));
    return arquivo;
}

}  // namespace kv::finance::bankfiles
