#pragma once

#include <QSaveFile>
#include <QString>

#include <array>
#include <memory>
#include <stdexcept>

namespace kv::fiscal {

// A value that cannot go into its field of a positional file: not a number,
// or wider than the field. The message names the field.
class ErroCampoArquivo : public std::runtime_error {
public:
    explicit ErroCampoArquivo(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem)
    {
    }
    const QString& mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};

// The output text file of the positional writers. It is written under a
// temporary name beside the destination and takes the destination's name
// only at Concluir: a run that fails or is abandoned leaves the destination
// as it was. Lines are Windows-1252, each ended by CR LF.
class ArquivoSaida {
public:
    // Opens the file for writing; throws std::runtime_error naming the file
    // when it cannot be created.
    explicit ArquivoSaida(const QString& nome);
    ~ArquivoSaida();
    ArquivoSaida(const ArquivoSaida&) = delete;
    ArquivoSaida& operator=(const ArquivoSaida&) = delete;

    void EscreverLinha(const QString& linha);
    // Puts the file in the destination's place (an older file of the name
    // is replaced); throws std::runtime_error when it cannot.
    void Concluir();
    QString nome() const { return nome_; }
    int linhas() const { return linhas_; }

    // Tests: called before each line is written, with its number (from 1).
    static std::function<void(int linha)> antesDaLinhaParaTestes;

private:
    QString nome_;
    QSaveFile arquivo_;
    int linhas_ = 0;
};

// Creates the output file of that name (see ArquivoSaida).
std::unique_ptr<ArquivoSaida> CriarArquivo(const QString& nomeArquivo);

// One field slot of a line.
struct TCampos {
    int Posicao = 0;  // 1..99; 0 for a slot not in use
    bool Direita = false;
    bool Numerico = false;
    bool Monetario = false;
    int Tamanho = 0;
    QString Conteudo;
    QString Nome;  // for the messages
};

// Builds the lines of a positional text file from up to 99 numbered fields,
// each with its width and alignment or number rule, separated (and opened
// and closed) by the separator. A slot keeps what it was set to for the
// next line until it is set again.
//
// Numbers are read with a decimal comma whatever the workstation's locale
// ("12,50"); a numeric field whose digits do not fit its width is refused
// (ErroCampoArquivo naming the field) rather than shifting the fields after it.
class TGeraArquivo {
public:
    static constexpr int kCampos = 99;

    void DefinirSeparador(const QString& separador) { separador_ = separador; }
    // nome names the field in a refusal ("Campo <posicao>" when empty).
    void DefinirCampo(int posicao, bool direita, bool numerico, bool monetario, const QString& conteudo,
                      int tamanho, const QString& nome = {});
    // Every slot out of use (a record of fewer fields after a longer one).
    void LimparCampos() { campos_.fill(TCampos{}); }
    // The line of the slots in use, without its line end.
    QString MontarLinha() const;
    void GravarLinha(ArquivoSaida& arquivo);
    int Linhas() const { return linhas_; }
    const TCampos& campo(int posicao) const { return campos_.at(posicao); }

private:
    std::array<TCampos, kCampos + 1> campos_{};
    QString separador_;
    int linhas_ = 0;
};

}  // namespace kv::fiscal
