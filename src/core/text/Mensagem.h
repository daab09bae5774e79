#pragma once
// A message for the user kept apart from its values: the Portuguese pattern is the dictionary
// key, so it is translated first and its values are filled in afterwards.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace vortiga {

class Mensagem {
public:
    Mensagem() = default;
    // A pattern with %1, %2 … for its values (a plain text needs no value).
    Mensagem(QString modelo) : modelo_(std::move(modelo)) {} // NOLINT: a text is a message
    Mensagem(const char* modelo) : modelo_(QString::fromUtf8(modelo)) {} // NOLINT

    // The next value: a number or a name as it stands …
    Mensagem& arg(const QString& valor);
    Mensagem& arg(double valor, char formato = 'g', int casas = -1);
    Mensagem& arg(int valor);
    // … or a word of the system (a field caption, a reason) that is translated too …
    Mensagem& termo(const QString& palavra);
    // … or a part of the sentence that is a message of its own (a row named in the user's words),
    // translated with the same dictionary and filled in with its own values.
    Mensagem& parte(const Mensagem& parte);

    bool vazia() const { return modelo_.isEmpty(); }
    const QString& modelo() const { return modelo_; }
    // The values as given (words untranslated).
    QStringList valores() const;

    // The Portuguese text with its values.
    QString texto() const;
    // The text with the pattern and the words translated by `traduz`.
    QString texto(const std::function<QString(const QString&)>& traduz) const;

    bool operator==(const Mensagem& o) const { return texto() == o.texto(); }

private:
    struct Valor {
        QString texto;
        bool traduz = false;
        std::shared_ptr<const Mensagem> parte; // a part of its own (texto holds its Portuguese text)
    };
    QString modelo_;
    std::vector<Valor> valores_;
};

} // namespace vortiga
