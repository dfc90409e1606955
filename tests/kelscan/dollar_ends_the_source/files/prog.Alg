debut $ fin @
