// A team of helper threads that lives as long as its owner and shares numbered tasks with the thread that hands them.
#pragma once

#include <functional>
#include <memory>

namespace korvine {

class Squadra {
public:
    /// `fili` threads in all, the caller's included: with one, every task runs on the caller's thread.
    explicit Squadra(int fili);
    Squadra(const Squadra&) = delete;
    Squadra& operator=(const Squadra&) = delete;
    ~Squadra();

    int Fili() const;
    /// Runs `compito(numero, filo)` once for each number below `compiti`, and returns when all have ended. `filo` tells
    /// which thread runs it: 0 is the caller, and the same number is always the same thread. Tasks are taken in
    /// order as threads come free. The first exception that a task throws is thrown again here, once all have ended.
    void Esegui(int compiti, const std::function<void(int numero, int filo)>& compito);

    /// Runs `compito(filo)` once on each thread, as for what a thread must make or unmake itself.
    void SuOgniFilo(const std::function<void(int filo)>& compito);

    /// The threads worth having for painting and the like on this machine.
    static int FiliUtili();

private:
    struct Stato;
    std::unique_ptr<Stato> m_stato;
};

/// Runs `lavoro(da, a)` on each piece of `perPezzo` numbers below `quanti`, on a team of `Squadra::FiliUtili` threads.
/// Of several failures the one of the lowest piece is thrown, once all have ended, as work done in order would throw.
void EseguiAPezzi(int quanti, int perPezzo, const std::function<void(int da, int a)>& lavoro);

} // namespace korvine
