#include "finance/collection/PaginaFatura.h"

#include "common/Formatting.h"
#include "db/DataSet.h"
#include "finance/collection/BoletoDados.h"
#include "finance/collection/DadosDocumentoEmail.h"
#include "finance/collection/EmissaoBoletos.h"
#include "finance/collection/PrintTexts.h"
#include "finance/collection/TfrmBoletoprint.h"

#include <stdexcept>

namespace kv::finance_collection {

namespace {

const QString kFonte = QStringLiteral("Helvetica");

Decimal valor(const db::DataSet& q, const char* campo)
{
    const db::Field f = q.field(QString::fromLatin1(campo));
    return f.isNull() ? Decimal() : f.asDecimal().rounded(2);
}

}  // namespace

DadosFatura PaginaFatura::Dados(int tiRegistro)
{
    db::DataSet q(QStringLiteral(
        "select b.TI_REGISTRO, b.TI_DUPLICATA, b.TI_PARCELA, b.TI_DTAEMISSAO, b.TI_DTAVENCIMENTO,\n"
        "  b.TI_VLRTITULO, b.CECODEMP, b.CFCODIGO, a.CL_RAZAO, a.CL_TIPO, a.CL_CNPJ, a.CL_CPF,\n"
        "  n.NF_NUMERO, n.NF_VLRISS, n.NF_VLRIRRF, n.NF_VLRINSS,\n"
        "  (coalesce(n.NF_VLRPIS, 0) + coalesce(n.NF_VLRCOFINS, 0)) as NF_VLRCONTSOCIAL\n"
        "from CLITITULOS b\n"
        "join CLIENTES a on a.CFCODIGO = b.CFCODIGO\n"
        "left join NOTASAIDA n on n.NF_REGISTRO = b.NF_REGISTRO and n.CECODEMP = b.CECODEMP\n"
        "where b.TI_REGISTRO = :Titulo"));
    q.setParam(QStringLiteral("Titulo"), tiRegistro);
    q.open();
    if (q.isEmpty())
        throw std::runtime_error(QStringLiteral("Título %1 não encontrado.").arg(tiRegistro).toStdString());
    q.first();
    auto s = [&](const char* campo) { return q.field(QString::fromLatin1(campo)).asString().trimmed(); };
    DadosFatura d;
    d.registro = tiRegistro;
    d.numero = s("TI_DUPLICATA").isEmpty() ? QString::number(tiRegistro) : s("TI_DUPLICATA");
    d.parcela = s("TI_PARCELA");
    d.emissao = q.field(QStringLiteral("TI_DTAEMISSAO")).asDate();
    d.vencimento = q.field(QStringLiteral("TI_DTAVENCIMENTO")).asDate();
    d.valor = valor(q, "TI_VLRTITULO");
    const DadosCedente cedente = EmissaoBoletos::CarregarDadosCedente(s("CECODEMP"));
    d.emitente = cedente.NomeCedente;
    d.emitenteEndereco = cedente.EnderecoCedente;
    const QString cnpj = cedente.CnpjCedente.right(14);
    d.emitenteCnpj = AplicarMascara(cnpj, QStringLiteral("99.999.999/9999-99"));
    d.cliente = s("CL_RAZAO");
    d.clienteDocumento = DocumentoCliente(s("CL_TIPO"), s("CL_CNPJ"), s("CL_CPF"));
    const EmissaoBoletos::Endereco e = EmissaoBoletos::EnderecoCliente(int(q.field(QStringLiteral("CFCODIGO")).asInteger()));
    QStringList rua{e.Endereco.trimmed()};
    if (!e.Numero.trimmed().isEmpty())
        rua << e.Numero.trimmed();
    if (!e.Complemento.trimmed().isEmpty())
        rua << e.Complemento.trimmed();
    d.clienteEndereco = rua.join(QStringLiteral(", "));
    if (!e.Bairro.trimmed().isEmpty())
        d.clienteEndereco += QStringLiteral(" - ") + e.Bairro.trimmed();
    d.clienteCidade = e.Cidade.trimmed() + (e.Estado.trimmed().isEmpty() ? QString() : QStringLiteral(" - ") + e.Estado.trimmed());
    d.clienteCep = AplicarMascara(e.Cep.trimmed(), QStringLiteral("99999-999"));
    d.notaFiscal = s("NF_NUMERO");
    d.iss = valor(q, "NF_VLRISS");
    d.irrf = valor(q, "NF_VLRIRRF");
    d.inss = valor(q, "NF_VLRINSS");
    d.contribuicaoSocial = valor(q, "NF_VLRCONTSOCIAL");
    return d;
}

ui::ReportDocument PaginaFatura::Documento(const DadosFatura& d)
{
    ui::ReportDocument doc;
    doc.title = QStringLiteral("Fatura ") + d.numero;
    doc.newPage();
    const double esquerda = 150, direita = doc.pageSize.width() - 150;
    const double largura = direita - esquerda;
    auto texto = [&](double x, double y, const QString& t, double tamanho = 9, bool negrito = false) {
        doc.text(QPointF(x, y), t, kFonte, tamanho, negrito);
    };
    auto caixa = [&](double x, double y, double w, double h) { doc.rect(QRectF(x, y, w, h)); };

    // The issuing company.
    caixa(esquerda, 150, largura, 330);
    texto(esquerda + 40, 240, d.emitente, 14, true);
    texto(esquerda + 40, 320, d.emitenteEndereco, 9);
    texto(esquerda + 40, 390, QStringLiteral("CNPJ: ") + d.emitenteCnpj, 9);
    texto(direita - 560, 260, QStringLiteral("FATURA"), 20, true);
    texto(direita - 560, 360, QStringLiteral("Nº ") + d.numero, 12, true);

    // Number, dates and amount.
    const double y0 = 520, alto = 160, coluna = largura / 4;
    const QStringList titulos{QStringLiteral("Fatura Nº"), QStringLiteral("Data de Emissão"),
                              QStringLiteral("Vencimento"), QStringLiteral("Valor R$")};
    const QStringList valores{d.parcela.isEmpty() ? d.numero : d.numero + u'/' + d.parcela,
                              dataImpressa(d.emissao), dataImpressa(d.vencimento), FormatarMoeda(d.valor)};
    for (int i = 0; i < 4; ++i) {
        caixa(esquerda + i * coluna, y0, coluna, alto);
        texto(esquerda + i * coluna + 30, y0 + 50, titulos[i], 7);
        texto(esquerda + i * coluna + 30, y0 + 125, valores[i], 11, true);
    }

    // The payer.
    const double y1 = y0 + alto + 60;
    caixa(esquerda, y1, largura, 360);
    texto(esquerda + 30, y1 + 50, QStringLiteral("Sacado"), 7);
    texto(esquerda + 30, y1 + 120, d.cliente, 11, true);
    texto(esquerda + 30, y1 + 190, QStringLiteral("CNPJ/CPF: ") + d.clienteDocumento, 9);
    texto(esquerda + 30, y1 + 250, d.clienteEndereco, 9);
    texto(esquerda + 30, y1 + 310, d.clienteCidade + QStringLiteral("   CEP: ") + d.clienteCep, 9);

    // The amount in words.
    const double y2 = y1 + 420;
    caixa(esquerda, y2, largura, 200);
    texto(esquerda + 30, y2 + 50, QStringLiteral("Valor por extenso"), 7);
    texto(esquerda + 30, y2 + 130, ValorPorExtenso(d.valor).trimmed(), 9, true);

    // The invoice behind the title and what it retains.
    double y3 = y2 + 260;
    if (!d.notaFiscal.isEmpty()) {
        texto(esquerda + 30, y3 + 40, QStringLiteral("Nota Fiscal: ") + d.notaFiscal, 9, true);
        y3 += 70;
        const QList<QPair<QString, Decimal>> retencoes{{QStringLiteral("ISS"), d.iss},
                                                       {QStringLiteral("IRRF"), d.irrf},
                                                       {QStringLiteral("INSS"), d.inss},
                                                       {QStringLiteral("Contribuição Social"), d.contribuicaoSocial}};
        for (const auto& r : retencoes) {
            if (r.second.sign() == 0)
                continue;
            texto(esquerda + 30, y3 + 40, r.first + QStringLiteral(" retido: ") + FormatarMoeda(r.second), 9);
            y3 += 60;
        }
    }

    // The payer's acknowledgement.
    const double y4 = y3 + 120;
    texto(esquerda + 30, y4, QStringLiteral("Reconheço(emos) a exatidão desta FATURA DE PRESTAÇÂO DE SERVIÇOS,"), 9);
    texto(esquerda + 30, y4 + 60, QStringLiteral("na importância acima, que pagarei(emos) no vencimento."), 9);
    doc.line(QPointF(esquerda + 30, y4 + 300), QPointF(esquerda + 900, y4 + 300));
    doc.line(QPointF(direita - 1300, y4 + 300), QPointF(direita - 30, y4 + 300));
    texto(esquerda + 30, y4 + 350, QStringLiteral("Data do Aceite"), 7);
    texto(direita - 1300, y4 + 350, QStringLiteral("Assinatura do Sacado"), 7);
    return doc;
}

}  // namespace kv::finance_collection
