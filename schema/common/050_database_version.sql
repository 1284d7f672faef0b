-- The versions of the database's scripts as the suite's programs number
-- them; the about box shows the highest.
CREATE TABLE AAVERSAO (
    VERSAO                         INTEGER NOT NULL,
    DATA                           TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    CONSTRAINT PK_AAVERSAO PRIMARY KEY (VERSAO)
);
