/*
 * Lays out one fixed-width line from a table of fields and a list of values matched to it by
 * index. The constructor checks the table, so a bad layout fails before any line is written with
 * it. Gravar calls Definir, which empties the writer's slots and fills one per field, then has the
 * writer join and write them. Amounts and dates become digits here, while padding is mostly left
 * to TGeraArquivo::DefinirCampo.
 */
#include "fiscal/RegistroPosicional.h"

#include "platform/Decimal.h"

#include <QDate>

#include <stdexcept>

namespace kv::fiscal {

RegistroPosicional::RegistroPosicional(QString nome, std::initializer_list<CampoRegistro> campos, int comprimento)
    : RegistroPosicional(std::move(nome), QList<CampoRegistro>(campos), comprimento)
{
}

RegistroPosicional::RegistroPosicional(QString nome, QList<CampoRegistro> campos, int comprimento)
    : nome_(std::move(nome)), campos_(std::move(campos)), comprimento_(comprimento)
{
    // A throw here leaves no object behind; a function-local static table is then built and
    // checked again on the next call.
    conferir();
}

void RegistroPosicional::conferir() const
{
    // Fields of widths 2, 4 and 40 must start at 1, 3 and 7; proximo ends at 47, so the record's
    // length must be 46.
    int proximo = 1;
    for (const CampoRegistro& c : campos_) {
        if (c.inicio != proximo || c.tamanho <= 0)
            throw std::logic_error(QString("Registro %1, campo %2: começa em %3, esperado %4.")
                                       .arg(nome_, QString::fromUtf8(c.nome))
                                       .arg(c.inicio)
                                       .arg(proximo)
                                       .toStdString());
        proximo += c.tamanho;
    }
    if (proximo - 1 != comprimento_)
        throw std::logic_error(
            QString("Registro %1: %2 posições, esperadas %3.").arg(nome_).arg(proximo - 1).arg(comprimento_).toStdString());
    // Field i goes to slot i + 1 and MontarLinha reads no slot past kCampos, so the table may not
    // be longer than that.
    if (campos_.size() > TGeraArquivo::kCampos)
        throw std::logic_error(QString("Registro %1: campos demais.").arg(nome_).toStdString());
}

QString CentavosDoValor(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return QStringLiteral("0");
    Decimal v;
    if (valor.canConvert<Decimal>() && valor.metaType() == QMetaType::fromType<Decimal>())
        v = valor.value<Decimal>();
    else if (valor.metaType().id() == QMetaType::Double)
        v = Decimal::fromDouble(valor.toDouble());
    else
        v = Decimal::fromString(valor.toString());
    // Scaled before rounding, so that the cents survive: 12.345 becomes 1234.5 and then 1235.
    v = (v * 100).rounded(0);
    return v.sign() < 0 ? QStringLiteral("0") : v.toString(0);
}

QString DataDoArquivo(const QVariant& data)
{
    const QDate d = data.toDate();
    return d.isValid() ? d.toString("ddMMyyyy") : QStringLiteral("00000000");
}

void RegistroPosicional::Definir(TGeraArquivo& gerador, const QVariantList& valores) const
{
    // The slots of a longer record written before would follow this one's.
    gerador.LimparCampos();
    for (int i = 0; i < campos_.size(); ++i) {
        const CampoRegistro& c = campos_[i];
        // Past the end of the list this gives an invalid QVariant, so a short list leaves the last
        // fields blank, zero or without a date instead of failing.
        const QVariant v = valores.value(i);
        const QString nome = QString("Registro %1, campo %2").arg(nome_, QString::fromUtf8(c.nome));
        const QString texto = v.isNull() ? QString() : v.toString();
        switch (c.tipo) {
        case TipoCampo::Texto:
            gerador.DefinirCampo(i + 1, false, false, false, texto, c.tamanho, nome);
            break;
        case TipoCampo::TextoCheio:
            if (texto.size() > c.tamanho)
                throw ErroCampoArquivo(QString("%1: \"%2\" não cabe em %3 posições.").arg(nome, texto).arg(c.tamanho));
            gerador.DefinirCampo(i + 1, false, false, false, texto, c.tamanho, nome);
            break;
        case TipoCampo::TextoDireita:
            gerador.DefinirCampo(i + 1, true, false, false, texto, c.tamanho, nome);
            break;
        case TipoCampo::Numero:
            gerador.DefinirCampo(i + 1, false, true, false, texto, c.tamanho, nome);
            break;
        case TipoCampo::Valor: {
            QString centavos;
            try {
                centavos = CentavosDoValor(v);
            } catch (const std::exception&) {
                throw ErroCampoArquivo(QString("%1: \"%2\" não é um valor.").arg(nome, texto));
            }
            // Checked here because DefinirCampo cuts monetary content to the width, which would
            // drop an amount's last digits without an error.
            if (centavos.size() > c.tamanho)
                throw ErroCampoArquivo(QString("%1: o valor %2 não cabe em %3 posições.")
                                           .arg(nome, centavos)
                                           .arg(c.tamanho));
            // The digits carry no comma, so digitosDoConteudo does not multiply by 100 again: 12.5
            // in 6 positions stays 001250. The monetary flag also exempts it from the 32-bit limit
            // on whole numbers.
            gerador.DefinirCampo(i + 1, false, true, true, centavos.rightJustified(c.tamanho, '0'), c.tamanho, nome);
            break;
        }
        case TipoCampo::Data:
            gerador.DefinirCampo(i + 1, false, false, false, DataDoArquivo(v), c.tamanho, nome);
            break;
        }
    }
}

void RegistroPosicional::Gravar(TGeraArquivo& gerador, ArquivoSaida& arquivo, const QVariantList& valores) const
{
    Definir(gerador, valores);
    gerador.GravarLinha(arquivo);
}

}  // namespace kv::fiscal
