/*
 * Builds lines from numbered slots and writes them to a file that replaces the destination only
 * when complete. DefinirCampo stores each content already fitted to its width, MontarLinha joins
 * the slots in order, and GravarLinha passes the line to ArquivoSaida. Concluir must be called at
 * the end; if an exception skips it, the destructor discards what was written.
 */
#include "fiscal/TGeraArquivo.h"

#include "platform/Decimal.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFileInfo>

#include <limits>

namespace kv::fiscal {

std::function<void(int)> ArquivoSaida::antesDaLinhaParaTestes;

ArquivoSaida::ArquivoSaida(const QString& nome) : nome_(nome), arquivo_(nome)
{
    // Beside the destination, so the final rename stays on one file system.
    arquivo_.setDirectWriteFallback(false);
    if (!arquivo_.open(QIODevice::WriteOnly))
        throw std::runtime_error(
            QString("Não foi possível criar o arquivo %1: %2").arg(QDir::toNativeSeparators(nome), arquivo_.errorString())
                .toStdString());
}

ArquivoSaida::~ArquivoSaida()
{
    // Not concluded: the temporary file goes, the destination stays as it was.
    if (arquivo_.isOpen())
        arquivo_.cancelWriting();
}

void ArquivoSaida::EscreverLinha(const QString& linha)
{
    // Gets the number, from 1, of the line about to be written; if it throws, that line is not
    // written or counted.
    if (antesDaLinhaParaTestes)
        antesDaLinhaParaTestes(linhas_ + 1);
    // Windows-1252 uses one byte per character, so widths counted in characters are also byte
    // positions in the file.
    const QByteArray bytes = win1252::encode(linha) + "\r\n";
    if (arquivo_.write(bytes) != bytes.size())
        throw std::runtime_error(QString("Erro ao gravar o arquivo %1: %2")
                                     .arg(QDir::toNativeSeparators(nome_), arquivo_.errorString())
                                     .toStdString());
    ++linhas_;
}

void ArquivoSaida::Concluir()
{
    // Committing also closes the file, so the destructor then finds nothing to cancel.
    if (!arquivo_.commit())
        throw std::runtime_error(QString("Erro ao gravar o arquivo %1: %2")
                                     .arg(QDir::toNativeSeparators(nome_), arquivo_.errorString())
                                     .toStdString());
}

std::unique_ptr<ArquivoSaida> CriarArquivo(const QString& nomeArquivo)
{
    return std::make_unique<ArquivoSaida>(nomeArquivo);
}

namespace {

QString nomeDoCampo(const TCampos& c)
{
    return c.Nome.isEmpty() ? QString("Campo %1").arg(c.Posicao) : c.Nome;
}

// A number as the files write it, read with a decimal comma: "12,50",
// "-3", "7,6". A point, a second comma or anything else is no number.
Decimal lerNumero(const TCampos& c, const QString& texto)
{
    const QString t = texto.trimmed();
    // Tested before the comma becomes a point; otherwise "1.234" would be read as 1.234.
    if (t.contains('.') || t.contains('e', Qt::CaseInsensitive))
        throw ErroCampoArquivo(QString("%1: \"%2\" não é um número.").arg(nomeDoCampo(c), texto));
    try {
        return Decimal::fromString(QString(t).replace(',', '.'));
    } catch (const std::exception&) {
        throw ErroCampoArquivo(QString("%1: \"%2\" não é um número.").arg(nomeDoCampo(c), texto));
    }
}

// Digits of a whole number zero-filled to the width, refused when wider.
QString digitos(const TCampos& c, const Decimal& inteiro)
{
    // A minus sign counts in the width, the zeros go in front of it.
    const QString d = inteiro.toString(0);
    if (d.size() > c.Tamanho)
        throw ErroCampoArquivo(QString("%1: o valor %2 não cabe em %3 posições.")
                                   .arg(nomeDoCampo(c), d)
                                   .arg(c.Tamanho));
    return d.rightJustified(c.Tamanho, '0');
}

// The digits of a numeric content as the line carries them.
QString digitosDoConteudo(const TCampos& c)
{
    const QString t = c.Conteudo.trimmed();
    if (t.isEmpty())
        return QString(c.Tamanho, '0');
    Decimal v = lerNumero(c, t);
    // A comma marks an amount in units, so "12,50" becomes 1250; without one the digits stay as
    // they are, and "1250" is also 1250. Non-monetary numbers must fit 32 bits: 2147483648 is
    // refused.
    if (t.contains(','))
        v = (v * 100).rounded(0);
    else if (!c.Monetario && (v > Decimal(std::numeric_limits<qint32>::max()) ||
                              v < Decimal(std::numeric_limits<qint32>::min())))
        throw ErroCampoArquivo(QString("%1: \"%2\" não é um número inteiro válido.").arg(nomeDoCampo(c), t));
    if (v.sign() < 0)
        v = Decimal(0);
    return digitos(c, v);
}

}  // namespace

void TGeraArquivo::DefinirCampo(int posicao, bool direita, bool numerico, bool monetario, const QString& conteudo,
                                int tamanho, const QString& nome)
{
    TCampos& c = campos_.at(posicao);
    // Position, width and name are set before the content because digitos and lerNumero read them
    // for padding and messages.
    c.Posicao = posicao;
    c.Direita = direita;
    c.Numerico = numerico;
    c.Monetario = monetario;
    c.Tamanho = tamanho;
    c.Nome = nome;
    // Right alignment wins over the numeric flag: the content is kept as text and its number is
    // read only in MontarLinha.
    if (direita) {
        c.Conteudo = conteudo.left(tamanho).rightJustified(tamanho, ' ');
    } else if (!numerico || monetario) {
        c.Conteudo = conteudo.left(tamanho).leftJustified(tamanho, ' ');
    } else if (conteudo.trimmed().isEmpty()) {
        c.Conteudo = QString(tamanho, '0');
    } else {
        // Rounded to a whole number now, so no comma is left to make MontarLinha multiply it by
        // 100.
        c.Conteudo = digitos(c, lerNumero(c, conteudo).rounded(0));
    }
}

QString TGeraArquivo::MontarLinha() const
{
    QString linha = separador_;
    for (int i = 1; i <= kCampos; ++i) {
        const TCampos& c = campos_[i];
        // A slot without a position adds nothing, not even a separator.
        if (c.Posicao <= 0)
            continue;
        QString peca;
        // Contents already have their full width, so the justifying changes nothing here; the real
        // choice is the source. Numeric slots go through digitosDoConteudo, except one both
        // monetary and right-aligned, which is written as stored, like text.
        if (c.Monetario && !c.Direita && c.Numerico)
            peca = digitosDoConteudo(c).rightJustified(c.Tamanho, ' ');
        else if (c.Monetario || c.Direita)
            peca = c.Numerico && !c.Monetario ? digitosDoConteudo(c).leftJustified(c.Tamanho, ' ')
                                              : c.Conteudo.rightJustified(c.Tamanho, ' ');
        else if (c.Numerico)
            peca = digitosDoConteudo(c).leftJustified(c.Tamanho, ' ');
        else
            peca = c.Conteudo.leftJustified(c.Tamanho, ' ');
        linha += peca + separador_;
    }
    return linha;
}

void TGeraArquivo::GravarLinha(ArquivoSaida& arquivo)
{
    arquivo.EscreverLinha(MontarLinha());
    // Counted only after the write succeeded.
    ++linhas_;
}

}  // namespace kv::fiscal
