#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace kv::registries {

// A product's pictures and project file (BLOBSDOPRODUTO), one row per
// selected company and product.
class ProductPictures {
public:
    struct Linha {
        bool existe = false;
        std::array<QByteArray, 3> imagens;
        QByteArray projeto;
        QString pathOrigem;
    };

    static Linha carregar(const QString& empresa, int registro);

    // Rewrites the row with the pictures shown (empty: none) and, when
    // `projetoNovo` names a file, that file as the project. A picture over
    // 50 KB is not stored and gives its message; a picture that converts to
    // JPEG is stored as JPEG. With no picture and no project the row goes.
    // Returns the messages to show, in order.
    static QStringList gravar(const QString& empresa, int registro, const std::array<QByteArray, 3>& imagens,
                              const QString& projetoNovo);
    // Empties the stored project and its path at once.
    static void excluirProjeto(const QString& empresa, int registro);

    // The bytes stored for a picture: JPEG when it converts, else as given.
    static QByteArray paraGravar(const QByteArray& imagem);
    static bool grandeDemais(const QByteArray& armazenado);
    static QString mensagemTamanho(int caixa);

    // "Visualizar": the file name the stored project is written under, the
    // base name of its original path (separators of either system and ".."
    // taken out); nullopt when nothing is left or the type is executable.
    static std::optional<QString> nomeParaVisualizar(const QString& pathOrigem);
    static bool tipoExecutavel(const QString& nome);
    // Writes the project into a folder only the user may read and returns
    // the file's path; nullopt when the name is refused.
    static std::optional<QString> escreverParaVisualizar(const QByteArray& projeto,
                                                         const QString& pathOrigem);
    // The folder the file dialogs start in: the user's documents folder.
    static QString pastaInicial();
};

}  // namespace kv::registries
