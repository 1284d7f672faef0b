#pragma once

#include <QWidget>

class QLineEdit;

namespace kv::nfe {

// The target folder of a text-file generation: the folder's path, typed or
// picked with "...", starting at the program's working folder.
class PastaDestino : public QWidget {
    Q_OBJECT
public:
    explicit PastaDestino(QWidget* parent = nullptr);
    QLineEdit* edicao() const { return pasta_; }

private:
    QLineEdit* pasta_;
};

}  // namespace kv::nfe
