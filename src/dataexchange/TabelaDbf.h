#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <stdexcept>

namespace kv::dataexchange {

// A dBase file that cannot be read as asked; the message names the file and,
// where it applies, the record and the field.
class ErroDbf : public std::runtime_error {
public:
    explicit ErroDbf(const QString& mensagem) : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}
    const QString& mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};

struct CampoDbf {
    QString nome;
    char tipo = 'C';  // C, N, F, D, L
    int tamanho = 0;
    int decimais = 0;
};

// A dBase table of the previous version or the transport system, read only,
// one record after another, deleted records skipped. The file is opened by
// its own name whatever its extension ("ma.add"). Its header is checked
// against the file's size before a record is read. Texts are decoded by the
// code page the language-driver byte names (437, 850, 1252; none is taken as
// the DOS version's 850); another code page is refused naming it.
class TabelaDbf {
public:
    explicit TabelaDbf(const QString& caminho);
    ~TabelaDbf();
    TabelaDbf(const TabelaDbf&) = delete;
    TabelaDbf& operator=(const TabelaDbf&) = delete;

    const QString& caminho() const { return caminho_; }
    const QList<CampoDbf>& campos() const { return campos_; }
    int totalDeRegistros() const { return total_; }
    int paginaDeCodigo() const { return paginaDeCodigo_; }
    bool temCampo(const QString& nome) const { return indice(nome) >= 0; }
    // Refuses, naming the file and the first field, a file that lacks one of them.
    void exigirCampos(const QStringList& nomes) const;

    // The next record that is not deleted; false after the last.
    bool proximo();
    // The record's number in the file (from 1).
    int registro() const { return atual_ + 1; }
    // The field of the current record: C as text (trailing blanks kept off),
    // N and F as kv::Decimal from their digits, D as QDate, L as bool; a
    // blank one as null. A value that does not read throws ErroDbf naming
    // the file, the record and the field.
    QVariant valor(const QString& campo) const;
    QString texto(const QString& campo) const;

private:
    int indice(const QString& nome) const;
    QString decodificar(const QByteArray& bytes) const;

    QString caminho_;
    void* dbf_ = nullptr;
    QList<CampoDbf> campos_;
    mutable QHash<QString, int> indices_;  // a name as asked -> its field (-1: none)
    int total_ = 0;
    int atual_ = -1;
    int paginaDeCodigo_ = 850;
    QList<QByteArray> brutos_;  // the current record's fields, copied out of the library's buffer
};

}  // namespace kv::dataexchange
