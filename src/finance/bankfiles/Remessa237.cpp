#include "finance/bankfiles/Remessa237.h"

#include "common/Formatting.h"
#include "finance/bankfiles/CamposPagamento.h"
#include "finance/bankfiles/FixedWidthRecord.h"
#include "finance/bankfiles/LeiturasRemessa.h"
#include "finance/bankfiles/RemessaErro.h"
#include "finance/bankfiles/ValoresPagamento.h"

namespace kv::finance::bankfiles {

namespace {

const QString kBanco237 = QStringLiteral("237");
constexpr int kLargura = 500;

QString data8(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString();
}

// "1" with a CPF's nine digits, "0000" and its two check digits.
QString cpfDividido(const QString& cpf)
{
    return QStringLiteral("1") + cpf.left(9) + QStringLiteral("0000") + cpf.mid(9, 2);
}

struct Empresa237 {
    QString inscricao, cnpj15, cnpj14, razao, conta;
};

QString endereco(const TituloRemessa& t)
{
    const QString rua = t.FO_ENDERECO.trimmed();
    const QString num = t.FO_NUMERO.trimmed();
    const QString complemento = t.FO_COMPL.trimmed();
    QString texto = rua;
    if (!num.isEmpty())
        texto += (rua.contains(QLatin1Char(',')) ? QString() : QStringLiteral(",")) + num;
    if (!complemento.isEmpty())
        texto += QStringLiteral("-") + complemento;
    return texto;
}

// The detail of the 500-position payment file: the document's face value
// 195-204 (a boleto's own amount), amount paid 205-219, discount 220-234,
// interest and fine 235-249.
QString detalhe(int sequencia, int modalidade, const TituloEnvio& r, const Empresa237& em, const Movimento237& mov)
{
    const TituloRemessa& t = r.titulo;
    const QString dono = DonoTitulo(t.TI_REGISTRO);
    const QString linha = t.Cod_barra.trimmed();
    const bool credito = modalidade != 31;
    const bool proprio = !credito && linha.startsWith(kBanco237);

    // The beneficiary: the account holder of a credit, the supplier of a boleto.
    QString beneficiario;
    QString nome = t.FO_RAZAO;
    if (credito) {
        const auto conta = ContaDoFornecedor(t.FB_REGISTRO, t.CFCODIGO);
        QString documento = conta ? conta->FB_CNJPJ.trimmed() : QString();
        if (conta && !conta->FB_NOME.trimmed().isEmpty())
            nome = conta->FB_NOME;
        if (documento.isEmpty())
            throw RemessaErro::erro(
                QStringLiteral("O título %1 (%2) não tem o CPF ou CNPJ do titular da conta do fornecedor.")
                    .arg(t.TI_REGISTRO)
                    .arg(TextoTipoPagamento(t.TP_PAGAMENTO)));
        documento = DocumentoVerificado(
            documento, QStringLiteral("do titular da conta do título %1").arg(t.TI_REGISTRO));
        beneficiario = documento.size() == 11
                           ? cpfDividido(documento)
                           : QStringLiteral("2") +
                                 StrZero(NumeroDoCampo(documento, QStringLiteral("CPF/CNPJ do titular"), dono).toLongLong(),
                                         15);
    } else if (t.FO_TIPOPESSOA.trimmed() == QLatin1String("F")) {
        beneficiario = cpfDividido(
            DocumentoVerificado(t.FO_CPF, QStringLiteral("do fornecedor do título %1").arg(t.TI_REGISTRO)));
    } else if (t.FO_TIPOPESSOA.trimmed() == QLatin1String("J")) {
        const QString cnpj = t.FO_CNPJ.trimmed();
        DocumentoVerificado(cnpj, QStringLiteral("do fornecedor do título %1").arg(t.TI_REGISTRO));
        beneficiario = QStringLiteral("2") +
                       (cnpj.size() > 14 ? cnpj
                                         : StrZero(NumeroDoCampo(cnpj, QStringLiteral("CNPJ do fornecedor"), dono).toLongLong(),
                                                   15))
                           .left(15);
    } else {
        beneficiario = QStringLiteral("3") + QString(15, QLatin1Char('0'));
    }

    const QString cep = credito ? QString() : t.FO_CEP.trimmed();
    const ValoresPagamento v = ValoresDoPagamento(t);
    QString complemento;
    if (credito)
        complemento = (t.FO_CNPJ.trimmed() == em.cnpj14 ? QStringLiteral("D") : QStringLiteral("C")) +
                      QStringLiteral("000000") + QStringLiteral("01") +
                      (r.FB_TIPO == 1 ? QStringLiteral("01") : QStringLiteral("02"));
    else
        complemento = ParteLinha(linha, 5, 5) + ParteLinha(linha, 11, 10) + ParteLinha(linha, 22, 10) +
                      ParteLinha(linha, 33, 1) + ParteLinha(linha, 4, 1);

    QList<CampoRegistro> campos{
        campoN(1, 1, "1"),
        campoN(2, 2, beneficiario.left(1)),
        campoInteiro(3, 17, beneficiario.mid(1), "CPF/CNPJ do favorecido"),
        campoA(18, 47, nome),
        campoA(48, 87, credito ? QString() : endereco(t)),
        campoA(88, 92, cep.left(5)),
        campoA(93, 95, cep.mid(5, 3)),
        campoInteiro(96, 98, credito || linha.isEmpty() ? CodigoBanco3(t.cod_banco) : ParteLinha(linha, 1, 3),
                     "Banco"),
    };
    if (proprio) {
        const QString agencia = ParteLinha(linha, 5, 4);
        const QString conta = ParteLinha(linha, 24, 7);
        campos << QList<CampoRegistro>{
            campoN(99, 103, NumeroDoCampo(agencia, QStringLiteral("Agência do código de barras"), dono), "Agência"),
            campoA(104, 104, QString::number(DigitoModulo11Bradesco(agencia))),
            campoN(105, 117, NumeroDoCampo(conta, QStringLiteral("Conta do código de barras"), dono), "Conta"),
            campoA(118, 119, QString::number(DigitoModulo11Bradesco(conta))),
            campoN(120, 135, QString::number(t.TI_REGISTRO), "Título"),
            campoN(136, 138, NumeroDoCampo(ParteLinha(linha, 9, 1) + ParteLinha(linha, 11, 1),
                                    QStringLiteral("Carteira do código de barras"), dono),
                   "Carteira"),
            campoN(139, 150, NumeroDoCampo(ParteLinha(linha, 12, 9) + ParteLinha(linha, 22, 2),
                                    QStringLiteral("Nosso número do código de barras"), dono),
                   "Nosso número")};
    } else {
        campos << QList<CampoRegistro>{
            campoInteiro(99, 103, t.FB_AGENCIA.trimmed(), "Agência"),
            campoA(104, 104, t.FB_AGENCIADIG.trimmed()),
            campoN(105, 117, NumeroDoCampo(t.FB_CONTA, QStringLiteral("Conta"), dono), "Conta"),
            campoInteiro(118, 119, t.FB_CONTADIG.trimmed(), "Dígito da conta"),
            campoN(120, 135, QString::number(t.TI_REGISTRO), "Título"),
            campoN(136, 138, "000"),
            campoZeros(139, 150)};
    }
    QString valorLinha;
    if (proprio) {
        valorLinha = ParteLinha(linha, 38, 10);
        NumeroDoCampo(valorLinha, QStringLiteral("Valor do código de barras"), dono);
    } else {
        valorLinha = digitosValor(v.nominal, "Valor do documento", dono);
    }
    campos << QList<CampoRegistro>{
        campoA(151, 165, {}),
        campoN(166, 173, data8(t.TI_DTAVENCIMENTO)),
        campoN(174, 181, data8(t.TI_DTAEMISSAO)),
        campoN(182, 189, t.TI_VLRDESCONTO.sign() > 0 ? data8(t.TI_DTAVENCIMENTO) : QStringLiteral("00000000")),
        campoN(190, 190, "0"),
        campoA(191, 194, modalidade == 31 ? ParteLinha(linha, 34, 4) : QStringLiteral("0000")),
        campoN(195, 204, valorLinha.trimmed(), "Valor"),
        campoN(205, 219, digitosValor(v.pago, "Valor do pagamento", dono), "Valor do pagamento"),
        campoN(220, 234, digitosValor(v.desconto, "Desconto", dono), "Desconto"),
        campoN(235, 249, digitosValor(v.acrescimos, "Juros e multa", dono), "Juros e multa"),
        campoN(250, 251, "05"),
        campoInteiro(252, 261, NumerosDocumento(t.TI_DUPLICATA), "Número do documento"),
        campoA(262, 263, {}),
        campoN(264, 265, credito && t.cod_banco.trimmed().startsWith(kBanco237) ? QStringLiteral("01")
                                                                            : StrZero(modalidade, 2)),
        campoN(266, 273, data8(t.TI_DTAVENCIMENTO)),
        campoA(274, 276, {}),
        campoN(277, 278, "01"),
        campoA(279, 288, {}),
        campoA(289, 289, mov.tipoMovimentacao.trimmed().left(1)),
        campoN(290, 291, mov.autorizar ? QStringLiteral("00") : QStringLiteral("25")),
        campoA(292, 373, {}),
        campoA(374, 413, complemento),
        campoN(414, 415, "00"),
        campoA(416, 472, {}),
        campoN(473, 477, "00000"),
        campoA(478, 478, {}),
        campoN(479, 479, credito ? (r.FB_TIPO == 2 ? QStringLiteral("2") : QStringLiteral("1")) : QStringLiteral("0")),
        campoN(480, 486, em.conta, "Conta da empresa"),
        campoA(487, 494, {}),
        campoN(495, 500, QString::number(sequencia), "Sequência")};
    return montarRegistro(campos, dono, kLargura);
}

// The modality of a row, 0 when the row gives no record.
int modalidadeDe(const TituloRemessa& t)
{
    if (t.AT_CONCESSIONARIA.trimmed() != QLatin1String("N"))
        return 0;
    if (t.TP_PAGAMENTO == Doc)
        return 3;
    if (t.TP_PAGAMENTO == Ted)
        return 8;
    if (t.TP_PAGAMENTO == CompensacaoNormal && !t.Cod_barra.trimmed().isEmpty())
        return 31;
    return 0;
}

}  // namespace

ArquivoGerado GerarRemessa237(const EntradaRemessa& e, const Movimento237& mov)
{
    const ContaPagadora& c = e.conta;
    if (e.numeroArquivo == 0)
        throw RemessaErro::aviso(QStringLiteral("Favor preencher o número do arquivo no cadastro do banco."));
    const bool daConta = !c.CECODEMP.trimmed().isEmpty();
    const QString semDono = QStringLiteral("do cabeçalho do arquivo");
    Empresa237 em;
    em.inscricao = e.empresaAtual.EM_CNPJ.trimmed().size() >= 14 ? QStringLiteral("2") : QStringLiteral("1");
    const QString cnpj = (daConta ? c.empresa.EM_CNPJ : e.empresaAtual.EM_CNPJ).trimmed();
    em.cnpj15 = cnpj.left(15);
    em.cnpj14 = CnpjDaEmpresaVerificado(cnpj);
    em.razao = daConta ? c.empresa.EM_RAZAO : e.empresaAtual.EM_RAZAO;
    em.conta = NumeroDoCampo(c.CT_CONTA, QStringLiteral("Conta da empresa"), semDono);
    const QString convenio = NumeroDoCampo(c.CT_CODEMPRESABANCO.trimmed().left(8), QStringLiteral("Convênio"), semDono);
    QString numeroArquivo = QString::number(e.numeroArquivo);
    numeroArquivo = numeroArquivo.right(5);

    ArquivoGerado arquivo;
    arquivo.linhas << montarRegistro(
        {campoN(1, 1, "0"), campoN(2, 9, convenio, "Convênio"), campoN(10, 10, em.inscricao),
         campoA(11, 25, em.cnpj15), campoA(26, 65, em.razao), campoN(66, 67, "20"), campoN(68, 68, "1"),
         campoN(69, 73, numeroArquivo), campoN(74, 78, "00000"), campoN(79, 86, data8(e.agora.date())),
         campoN(87, 92, e.agora.time().toString(QStringLiteral("HHmmss"))), campoA(93, 105, {}),
         campoN(106, 106, "0"), campoA(107, 494, {}), campoN(495, 500, "1")},
        semDono, kLargura);
    Decimal total;
    for (const TituloEnvio& r : e.remessa) {
        // The 500-position file has no record for a collection bill: sending
        // it as a boleto would carry a bar code the bank cannot read, and
        // leaving it out would let the user believe it was paid.
        if (ContaDeConsumo(r.titulo))
            throw RemessaErro::erro(QStringLiteral("O título %1 é uma conta de consumo (código de barras de %2 "
                                                   "posições), que o arquivo do banco 237 não paga.")
                                        .arg(r.titulo.TI_REGISTRO)
                                        .arg(r.titulo.Cod_barra.trimmed().size()));
        const int modalidade = modalidadeDe(r.titulo);
        if (modalidade == 0)
            continue;
        arquivo.linhas << detalhe(int(arquivo.linhas.size()) + 1, modalidade, r, em, mov);
        total += r.titulo.TI_VLRTITULO;
        arquivo.titulosEnviados << r.titulosPagos;
    }
    const QString registros = QString::number(arquivo.linhas.size() + 1);
    arquivo.linhas << montarRegistro({campoN(1, 1, "9"), campoN(2, 7, registros, "Registros"),
                                      campoN(8, 24, digitosValor(total, "Total", {}), "Total"),
                                      campoA(25, 494, {}), campoN(495, 500, registros, "Sequência")},
                                     QStringLiteral("do rodapé do arquivo"), kLargura);
    return arquivo;
}

QString NomeArquivo237(const QDate& hoje, const QString& numeroArquivo)
{
    return QStringLiteral("PG") + hoje.toString(QStringLiteral("ddMM")) + numeroArquivo.trimmed().right(2) +
           QStringLiteral(".REM");
}

}  // namespace kv::finance::bankfiles
