/*
 * Keeps up to three pictures and one project file per company and product in a single
 * BLOBSDOPRODUTO row, and writes the project out to a temporary file for viewing. Saving reads the
 * stored row first, converts and measures each picture, then replaces or deletes the row as a
 * whole. Viewing derives a bare file name from the stored path and refuses some names before
 * touching the disk.
 */
#include "registries/ProductPictures.h"

#include "registries/BoundStatement.h"
#include "db/Statement.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace kv::registries {

namespace {

const QString kEmpresa = QStringLiteral("CODEMP");
const QString kProduto = QStringLiteral("CODPRODUTO");

// Turns empty bytes into a null of byte-array type, so an empty picture or project is stored as
// NULL and not as a zero-length blob.
QVariant blob(const QByteArray& b)
{
    return b.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(b);
}

}  // namespace

ProductPictures::Linha ProductPictures::carregar(const QString& empresa, int registro)
{
    Linha l;
    QSqlQuery q = executarComValores(
        QStringLiteral("SELECT IMAGEM1, IMAGEM2, IMAGEM3, PROJETO, PATHORIGEM FROM BLOBSDOPRODUTO WHERE \n"
                       "CECODEMP=:CODEMP AND PR_REGISTRO=:CODPRODUTO"),
        {{kEmpresa, empresa}, {kProduto, registro}});
    // No row leaves existe false and all the contents empty, which gravar can use like a stored
    // row without a project.
    if (!db::nextRow(q))
        return l;
    l.existe = true;
    for (int i = 0; i < 3; ++i)
        l.imagens[i] = q.value(i).toByteArray();
    l.projeto = q.value(3).toByteArray();
    l.pathOrigem = q.value(4).toString().trimmed();
    return l;
}

QByteArray ProductPictures::paraGravar(const QByteArray& imagem)
{
    if (imagem.isEmpty())
        return {};
    // JPEG data is returned untouched, because encoding it again would lose quality at each save.
    if (imagem.startsWith("\xFF\xD8\xFF"))
        return imagem;  // already JPEG
    QImage img;
    // Bytes that Qt cannot decode are kept as they came, and so are those whose encoding fails
    // below; neither case raises an error or a message.
    if (!img.loadFromData(imagem))
        return imagem;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!img.save(&buffer, "JPG"))
        return imagem;
    return jpeg;
}

bool ProductPictures::grandeDemais(const QByteArray& armazenado)
{
    // The limit is inclusive: 51,200 bytes are exactly 50 KB and pass, 51,201 do not.
    return double(armazenado.size()) / 1024.0 > 50.0;
}

QString ProductPictures::mensagemTamanho(int caixa)
{
    return QString::fromUtf8("O tamanho da Imagem %1 é maior que 50Kb.\rA imagem não será salva!").arg(caixa);
}

QStringList ProductPictures::gravar(const QString& empresa, int registro,
                                    const std::array<QByteArray, 3>& imagens, const QString& projetoNovo)
{
    QStringList mensagens;
    // The statement below writes every column, so the stored project and path must be read first
    // or a save that only changes pictures would erase them.
    const Linha atual = carregar(empresa, registro);
    std::array<QByteArray, 3> guardar;
    for (int i = 0; i < 3; ++i) {
        const QByteArray b = paraGravar(imagens[i]);
        // The size is measured after conversion, so a large bitmap may pass once it is JPEG. A
        // refused picture leaves its slot empty and the others are still saved; the message counts
        // boxes from 1.
        if (grandeDemais(b))
            mensagens << mensagemTamanho(i + 1);
        else
            guardar[i] = b;
    }
    QByteArray projeto = atual.projeto;
    QString path = atual.pathOrigem;
    // A blank name means no new project was chosen. When the file is missing or cannot be opened,
    // the project and path already stored are kept and only a message is added.
    if (!projetoNovo.trimmed().isEmpty()) {
        QFile f(projetoNovo);
        if (f.exists() && f.open(QIODevice::ReadOnly)) {
            projeto = f.readAll();
            path = projetoNovo.left(60);
        } else {
            mensagens << QString::fromUtf8("Arquivo não encontrado, favor verificar!!");
        }
    }
    const bool vazio =
        guardar[0].isEmpty() && guardar[1].isEmpty() && guardar[2].isEmpty() && projeto.isEmpty();
    // The project counts here too, so a row without pictures survives while it still holds a
    // project.
    if (vazio) {
        executarComValores(
            QStringLiteral("DELETE FROM BLOBSDOPRODUTO WHERE CECODEMP=:CODEMP AND PR_REGISTRO=:CODPRODUTO"),
            {{kEmpresa, empresa}, {kProduto, registro}});
        return mensagens;
    }
    const QVariantMap valores{{kEmpresa, empresa},
                              {kProduto, registro},
                              {QStringLiteral("I1"), blob(guardar[0])},
                              {QStringLiteral("I2"), blob(guardar[1])},
                              {QStringLiteral("I3"), blob(guardar[2])},
                              {QStringLiteral("P"), blob(projeto)},
                              {QStringLiteral("O"), path.isEmpty() ? QVariant() : QVariant(path)}};
    // MATCHING on company and product lets one statement serve both a first save and a later one,
    // without using atual.existe.
    executarComValores(
        QStringLiteral(
            "UPDATE OR INSERT INTO BLOBSDOPRODUTO (CECODEMP, PR_REGISTRO, IMAGEM1, IMAGEM2, IMAGEM3, "
            "PROJETO, PATHORIGEM) VALUES (:CODEMP, :CODPRODUTO, :I1, :I2, :I3, :P, :O) "
            "MATCHING (CECODEMP, PR_REGISTRO)"),
        valores);
    return mensagens;
}

void ProductPictures::excluirProjeto(const QString& empresa, int registro)
{
    executarComValores(QStringLiteral("UPDATE BLOBSDOPRODUTO SET PROJETO = NULL, PATHORIGEM = NULL "
                                      "WHERE CECODEMP=:CODEMP AND PR_REGISTRO=:CODPRODUTO"),
                       {{kEmpresa, empresa}, {kProduto, registro}});
}

bool ProductPictures::tipoExecutavel(const QString& nome)
{
    static const QStringList tipos{"exe", "com",     "bat",      "cmd", "scr", "pif", "msi",  "msp",
                                   "cpl", "hta",     "vbs",      "vbe", "js",  "jse", "wsf",  "wsh",
                                   "ps1", "psm1",    "lnk",      "reg", "jar", "sh",  "bash", "run",
                                   "bin", "desktop", "appimage", "app", "dll", "so"};
    // Only the text after the last dot counts, in lower case: "planta.PDF.Exe" gives "exe" and is
    // found in the list.
    const QString sufixo = QFileInfo(nome).suffix().toLower();
    return tipos.contains(sufixo);
}

std::optional<QString> ProductPictures::nomeParaVisualizar(const QString& pathOrigem)
{
    QString nome = pathOrigem.trimmed();
    // Both separators are looked for because the path may come from another system. lastIndexOf
    // gives -1 when there is none, so the cut then starts at 0 and keeps the whole name;
    // "C:\proj\mesa.dwg" cuts at 7 and leaves "mesa.dwg".
    const int corte = std::max(nome.lastIndexOf(QLatin1Char('/')), nome.lastIndexOf(QLatin1Char('\\')));
    nome = nome.mid(corte + 1);
    nome.remove(QLatin1Char(':'));
    nome.remove(QChar(0));
    nome = nome.trimmed();
    while (nome.startsWith(QLatin1Char('.')))
        nome.remove(0, 1);
    // Tested last, on the name as it will be written, since the removals above can change its
    // suffix.
    if (nome.isEmpty() || nome.contains(QStringLiteral("..")) || tipoExecutavel(nome))
        return std::nullopt;
    return nome;
}

std::optional<QString> ProductPictures::escreverParaVisualizar(const QByteArray& projeto,
                                                               const QString& pathOrigem)
{
    const auto nome = nomeParaVisualizar(pathOrigem);
    if (!nome)
        return std::nullopt;
    // One private folder per run, removed when the program ends.
    static std::unique_ptr<QTemporaryDir> pasta;
    // The folder is created on first use and again if it is no longer valid; later calls share it.
    if (!pasta || !pasta->isValid()) {
        pasta =
            std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/korvane-projetos-XXXXXX"));
        if (!pasta->isValid())
            return std::nullopt;
        QFile::setPermissions(pasta->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Viewing a project with the same name again overwrites the earlier copy.
    const QString caminho = pasta->filePath(*nome);
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return std::nullopt;
    f.write(projeto);
    f.close();
    return caminho;
}

QString ProductPictures::pastaInicial()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return docs.isEmpty() ? QDir::homePath() : docs;
}

}  // namespace kv::registries
